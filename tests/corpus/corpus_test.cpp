// Every captured drive of the corpus decodes to what its expect.json says, through the core
// directly, through `dprobe decode`, and as an image drive with the blocks beside it.
#include "ata/identify_data.h"
#include "ata/smart_attributes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

namespace dprobe {
namespace {

QString Corpus_Dir() {
    // A set, non-empty DPROBE_CORPUS environment variable overrides the build-time
    // DPROBE_CORPUS_DIR.
    const QByteArray from_environment = qgetenv("DPROBE_CORPUS");
    return from_environment.isEmpty() ? QString(DPROBE_CORPUS_DIR) : QString::fromLocal8Bit(from_environment);
}

std::vector<std::string> Corpus_Drives() {
    std::vector<std::string> names;
    // Only subdirectories holding an expect.json count as drives, and QDir::Name sorts them so the
    // test order stays the same from run to run.
    for (const QString& name : QDir(Corpus_Dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFile::exists(Corpus_Dir() + "/" + name + "/expect.json"))
            names.push_back(name.toStdString());
    return names;
}

std::optional<Ata_Block> Read_Block(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    Ata_Block block{};
    // Any file that is not exactly 512 bytes, or cannot be opened, gives empty, so a truncated
    // capture fails the calling ASSERT instead of being padded.
    if (bytes.size() != 512)
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

QJsonObject Read_Json(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // An unopened file or malformed JSON gives an empty object, whose lookups then read as
    // undefined.
    return QJsonDocument::fromJson(file.readAll()).object();
}

struct Dprobe_Run {
    int exit_code;
    QJsonObject json;
    QString errors;
};

Dprobe_Run Run_Dprobe(const QStringList& arguments) {
    QProcess process;
    process.start(DPROBE_BINARY, arguments);
    // Waits at most 30 s. Output that is not a JSON object parses to an empty object, so the field
    // checks fail rather than crash.
    process.waitForFinished(30000);
    return {process.exitCode(), QJsonDocument::fromJson(process.readAllStandardOutput()).object(),
            QString::fromUtf8(process.readAllStandardError())};
}

class Corpus_Drive : public ::testing::TestWithParam<std::string> {
protected:
    QString Path(const char* file) const { return Corpus_Dir() + "/" + QString::fromStdString(GetParam()) + "/" + file; }
    bool Has(const char* file) const { return QFile::exists(Path(file)); }
    QJsonObject Expected() const { return Read_Json(Path("expect.json")); }

    // Checks an identify object of the CLI against the expectation.
    static void Expect_Identity(const QJsonObject& actual, const QJsonObject& expected) {
        EXPECT_EQ(actual["model"].toString(), expected["model"].toString());
        EXPECT_EQ(actual["serial"].toString(), expected["serial"].toString());
        EXPECT_EQ(actual["firmware"].toString(), expected["firmware"].toString());
        EXPECT_EQ(actual["rotation_rate"].toInteger(), expected["rotation_rate"].toInteger());
    }

    // Checks the attribute list of the CLI against the expectation (a missing threshold is 0).
    static void Expect_Attributes(const QJsonArray& actual, const QJsonArray& expected) {
        // A failing ASSERT here returns from this helper only; the calling test goes on with its
        // later checks.
        ASSERT_EQ(actual.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QJsonObject a = actual[i].toObject();
            const QJsonObject e = expected[i].toObject();
            SCOPED_TRACE("slot " + std::to_string(i));
            EXPECT_EQ(a["id"].toInteger(), e["id"].toInteger());
            // The CLI keys "current" and "raw" are compared with the expect.json keys "value" and
            // "raw48".
            EXPECT_EQ(a["current"].toInteger(), e["value"].toInteger());
            EXPECT_EQ(a["worst"].toInteger(), e["worst"].toInteger());
            // A drive that sent no thresholds has none: unknown, never 0.
            if (e["threshold"].isNull())
                EXPECT_TRUE(a["threshold"].isNull()) << a["threshold"].toInteger();
            else
                EXPECT_EQ(a["threshold"].toInteger(), e["threshold"].toInteger());
            EXPECT_EQ(a["raw"].toInteger(), e["raw48"].toInteger());
        }
    }
};

TEST_P(Corpus_Drive, CoreDecodesIdentityAndAttributes) {
    const QJsonObject expected = Expected();
    const QJsonObject identify = expected["identify"].toObject();
    const auto block = Read_Block(Path("identify.bin"));
    ASSERT_TRUE(block);
    // The identify decoders below are given the block after Exchange_Word_Bytes, not the file's
    // bytes as read.
    const Ata_Block stored = Exchange_Word_Bytes(*block);

    EXPECT_EQ(Identify_Model(stored), identify["model"].toString().toStdString());
    EXPECT_EQ(Identify_Serial(stored), identify["serial"].toString().toStdString());
    EXPECT_EQ(Identify_Firmware(stored), identify["firmware"].toString().toStdString());
    EXPECT_EQ(Identify_Total_Sectors(stored), static_cast<std::uint64_t>(identify["total_sectors"].toInteger()));
    EXPECT_EQ(Identify_Rotation_Rate(stored), identify["rotation_rate"].toInt());
    // Keys are word indices written as strings, and each is turned into a number with toInt.
    const QJsonObject words = identify["words"].toObject();
    for (const QString& word : words.keys())
        EXPECT_EQ(Identify_Word(stored, word.toInt()), words[word].toInt()) << "word " << word.toStdString();

    // A drive captured without smart_data.bin is checked for identity only.
    if (!Has("smart_data.bin"))
        return;
    const auto data = Read_Block(Path("smart_data.bin"));
    const auto thresholds = Read_Block(Path("smart_thresholds.bin"));
    ASSERT_TRUE(data);
    // When thresholds are missing, a null pointer is passed. The expected null threshold then
    // reads as 0 through toInt(0), and Threshold_Known must be false.
    const auto rows = Parse_SMART_Rows(*data, thresholds ? &*thresholds : nullptr);
    const QJsonArray attributes = expected["smart"].toObject()["attributes"].toArray();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(attributes.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QJsonObject e = attributes[static_cast<qsizetype>(i)].toObject();
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(rows[i].ID, e["id"].toInt());
        EXPECT_EQ(rows[i].Current, static_cast<std::uint64_t>(e["value"].toInt()));
        EXPECT_EQ(rows[i].Worst, static_cast<std::uint64_t>(e["worst"].toInt()));
        EXPECT_EQ(rows[i].Threshold, static_cast<std::uint64_t>(e["threshold"].toInt(0)));
        EXPECT_EQ(rows[i].Threshold_Known, !e["threshold"].isNull());
        EXPECT_EQ(rows[i].Raw_Data, static_cast<std::uint64_t>(e["raw48"].toInteger()));
    }
}

TEST_P(Corpus_Drive, DecodeCommandReproducesTheExpectation) {
    const QJsonObject expected = Expected();
    QStringList arguments{"decode", "--json", "--identify", Path("identify.bin")};
    if (Has("smart_data.bin"))
        arguments << "--smart" << Path("smart_data.bin");
    if (Has("smart_thresholds.bin"))
        arguments << "--thresholds" << Path("smart_thresholds.bin");
    const Dprobe_Run run = Run_Dprobe(arguments);
    ASSERT_EQ(run.exit_code, 0) << run.errors.toStdString();

    const QJsonObject identify = run.json["identify"].toObject();
    Expect_Identity(identify, expected["identify"].toObject());
    EXPECT_EQ(identify["total_sectors"].toInteger(), expected["identify"].toObject()["total_sectors"].toInteger());
    // A decode of captured files has no bus type or geometry to report, so both must be null.
    EXPECT_TRUE(identify["bus_type"].isNull());
    EXPECT_TRUE(identify["geometry"].isNull());
    if (expected["smart"].isNull())
        EXPECT_TRUE(run.json["smart"].isNull());
    else
        Expect_Attributes(run.json["smart"].toObject()["attributes"].toArray(),
                          expected["smart"].toObject()["attributes"].toArray());
}

// The text of the health speaks the chosen language alone: no Hangul in English, no English
// verdict words in Korean, and a count of one is not "1 sectors".
TEST_P(Corpus_Drive, HealthTextSpeaksTheChosenLanguage) {
    // --lang is prepended to these arguments for each language run.
    QStringList arguments{"decode", "--identify", Path("identify.bin")};
    if (!Has("smart_data.bin"))
        GTEST_SKIP() << "no SMART data captured";
    arguments << "--smart" << Path("smart_data.bin");
    if (Has("smart_thresholds.bin"))
        arguments << "--thresholds" << Path("smart_thresholds.bin");
    auto text_in = [&](const char* language) {
        QProcess process;
        process.start(DPROBE_BINARY, QStringList{"--lang", language} + arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString english = text_in("en");
    // U+AC00 to U+D7A3 is the Hangul syllables block.
    EXPECT_FALSE(english.contains(QRegularExpression("[\\x{AC00}-\\x{D7A3}]"))) << english.toStdString();
    // \b makes "11 sectors" or "21 sectors" pass while "1 sectors" fails.
    EXPECT_FALSE(english.contains(QRegularExpression("\\b1 sectors\\b"))) << english.toStdString();
    const QString korean = text_in("ko");
    // MultilineOption lets ^ and $ match each line, so the first line starting with that label is
    // captured; a missing line leaves the capture empty and fails the ASSERT.
    const QRegularExpression verdict_line("^종합 판정:.*$", QRegularExpression::MultilineOption);
    const QString verdict = verdict_line.match(korean).captured();
    ASSERT_FALSE(verdict.isEmpty()) << korean.toStdString();
    EXPECT_FALSE(verdict.contains(QRegularExpression("good|caution|bad|passed|failed|unknown"))) << verdict.toStdString();
}

TEST_P(Corpus_Drive, ImageWithCapturedBlocksAnswersLikeTheDrive) {
    const QJsonObject expected = Expected();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString image = folder.filePath("drive.img");
    QFile file(image);
    // An 8 MiB file is 8 * 1024 * 1024 / 512 = 16384 sectors, the total the info command must
    // report instead of IDENTIFY's.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(8 * 1024 * 1024));
    file.close();
    // The captured blocks are copied beside the image as sidecar files named after it.
    ASSERT_TRUE(QFile::copy(Path("identify.bin"), image + ".identify.bin"));
    // A drive that sent no thresholds (some bridges pass READ DATA only) still shows its attributes.
    const bool has_smart = Has("smart_data.bin");
    if (has_smart)
        ASSERT_TRUE(QFile::copy(Path("smart_data.bin"), image + ".smart_data.bin"));
    if (Has("smart_thresholds.bin"))
        ASSERT_TRUE(QFile::copy(Path("smart_thresholds.bin"), image + ".smart_thresholds.bin"));

    const Dprobe_Run info = Run_Dprobe({"info", "--json", image});
    ASSERT_EQ(info.exit_code, 0) << info.errors.toStdString();
    Expect_Identity(info.json, expected["identify"].toObject());
    EXPECT_EQ(info.json["total_sectors"].toInteger(), 16384);  // the image's size, not IDENTIFY's
    EXPECT_EQ(info.json["bus_type"].toString(), "SATA Drive");

    const Dprobe_Run smart = Run_Dprobe({"smart", "--json", image});
    if (!has_smart) {
        // Exit code 4 is what the CLI must return when the image has no SMART data.
        EXPECT_EQ(smart.exit_code, 4) << "SMART not available";
        return;
    }
    ASSERT_EQ(smart.exit_code, 0) << smart.errors.toStdString();
    Expect_Attributes(smart.json["attributes"].toArray(), expected["smart"].toObject()["attributes"].toArray());

    // A dump gives back the very blocks the drive sent.
    const QString dump_folder = folder.filePath("dump");
    const Dprobe_Run dump = Run_Dprobe({"dump", image, dump_folder});
    ASSERT_EQ(dump.exit_code, 0) << dump.errors.toStdString();
    // For a block the corpus lacks, both reads are empty and compare equal, so the dump must also
    // leave that file absent.
    for (const char* name : {"identify.bin", "smart_data.bin", "smart_thresholds.bin"})
        EXPECT_EQ(Read_Block(dump_folder + "/" + name), Read_Block(Path(name))) << name;  // none where none came
    // A second dump into the same folder must fail with exit code 1.
    EXPECT_EQ(Run_Dprobe({"dump", image, dump_folder}).exit_code, 1) << "an earlier dump is never overwritten";
}

INSTANTIATE_TEST_SUITE_P(Drives, Corpus_Drive, ::testing::ValuesIn(Corpus_Drives()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
// Lets an empty corpus run without gtest reporting the parameterised suite as uninstantiated.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Corpus_Drive);

TEST(Corpus, IsPresent) {
    // Reports a skip when no corpus is found, so its absence shows in the results instead of
    // passing unnoticed.
    if (Corpus_Drives().empty())
        GTEST_SKIP() << "no drive corpus at " << Corpus_Dir().toStdString();
}

} // namespace
} // namespace dprobe
