// `dprobe smart`, `selftest`, `dump` and `decode` on drive health, over the demo drives and
// image drives made from what `dump` saved: exit codes, the verdict and the round trip.
#include "command_runner.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using dprobe::test::Command_Result;
using dprobe::test::Run_Command;

// Runs the binary under test and gathers its exit code, its output and its errors.
Command_Result Dprobe(const QStringList& arguments) { return Run_Command(DPROBE_BINARY, arguments); }

// Output that is not a JSON object gives an empty object, so the key checks that follow fail
// instead of crashing.
QJsonObject Json_Of(const Command_Result& result) { return QJsonDocument::fromJson(result.output).object(); }

// The exit code the tests expect when the health verdict is bad.
constexpr int EXIT_UNHEALTHY = 8;
// Drive numbers passed after --demo; the tests below use them as the hard disk and as the NVMe
// drive.
constexpr int DEMO_HDD = 0, DEMO_NVME = 3;

// Each test gets its own temporary folder, which is removed together with the fixture.
class Health_Cli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // An image drive answering what the demo drive NUMBER answered, saved by `dump`.
    QString Image_Of_Demo_Drive(int number) {
        // The dump goes to dumpN in the folder. Later tests read the raw files from there by that
        // name.
        const QString dump = folder_.filePath("dump" + QString::number(number));
        const auto saved = Dprobe({"--demo", "dump", QString::number(number), dump});
        EXPECT_EQ(saved.exit_code, 0) << saved.errors.toStdString();
        const QString image = folder_.filePath("drive" + QString::number(number) + ".img");
        QFile file(image);
        // A 1 MiB file of zeros. The drive's answers come from the files copied beside it, not
        // from this content.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(1024 * 1024));
        // Each file that dump wrote is placed next to the image under the image's name plus a dot.
        // For example, identify.bin becomes drive0.img.identify.bin. A failed copy is only an
        // EXPECT, so the test goes on.
        for (const QString& name : QDir(dump).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(QDir(dump).filePath(name), image + "." + name)) << name.toStdString();
        return image;
    }

    QTemporaryDir folder_;
};

// Where a text starts on a terminal: Hangul takes two columns.
int Display_Column(const QString& line, qsizetype index) {
    // One column per code point, but two for the Hangul syllables U+AC00..U+D7A3; other wide
    // characters count as one. Example: "ID 상태 x" up to index 5 gives 3 + 2 + 2 = 7.
    int column = 0;
    for (char32_t c : line.left(index).toUcs4())
        column += c >= 0xAC00 && c <= 0xD7A3 ? 2 : 1;
    return column;
}

TEST_F(Health_Cli, KoreanColumnsLineUpOnTheTerminal) {
    const auto smart = Dprobe({"--demo", "--lang", "ko", "smart", "0"});
    const QStringList lines = QString::fromUtf8(smart.output).split('\n');
    // The header is the line that begins with " ID ", and the line right after it is the first
    // attribute row.
    const qsizetype header = lines.indexOf(QRegularExpression("^ ID .*"));
    ASSERT_GE(header, 0) << smart.output.toStdString();
    const QString& row = lines[header + 1];  // an attribute row: its status starts where 상태 does
    const qsizetype status = row.indexOf(QRegularExpression("(정상|주의|위험)"));
    ASSERT_GT(status, 0) << row.toStdString();
    // Compares terminal columns rather than string indexes, because each Hangul character in the
    // header takes two columns and would otherwise shift the status column.
    EXPECT_EQ(Display_Column(lines[header], lines[header].indexOf("상태")), Display_Column(row, status))
        << lines[header].toStdString() << "\n" << row.toStdString();
}

TEST_F(Health_Cli, NvmeHealthWithSmartctlKeysAndAVerdict) {
    const auto smart = Dprobe({"--demo", "smart", QString::number(DEMO_NVME), "--json"});
    ASSERT_EQ(smart.exit_code, 0) << smart.errors.toStdString();
    const QJsonObject json = Json_Of(smart);
    const QJsonObject nvme = json["nvme_health"].toObject();
    // Every smartctl-style key must be present in nvme_health, whatever its value.
    for (const char* key : {"critical_warning", "temperature", "available_spare", "available_spare_threshold",
                            "percentage_used", "data_units_read", "data_units_written", "host_reads", "host_writes",
                            "controller_busy_time", "power_cycles", "power_on_hours", "unsafe_shutdowns",
                            "media_errors", "num_err_log_entries", "warning_temp_time", "critical_comp_time",
                            "temperature_sensors"})
        EXPECT_TRUE(nvme.contains(key)) << key;
    EXPECT_EQ(nvme["temperature"].toInt(), 40);
    // A data unit counts 1000 sectors of 512 bytes, so the byte value is the demo drive's unit
    // count times 512000.
    EXPECT_EQ(nvme["data_units_read_bytes"].toDouble(), 9876543.0 * 512000);
    EXPECT_EQ(json["health"]["verdict"].toString(), "good");
    EXPECT_EQ(json["error_log"]["entries"].toArray().size(), 2);
    EXPECT_EQ(json["self_tests"].toArray().size(), 1);

    // What dump saved decodes without the drive to the same health.
    Image_Of_Demo_Drive(DEMO_NVME);
    const QString dump = folder_.filePath("dump3");
    const auto decoded = Dprobe({"decode", "--json", "--nvme-health", dump + "/nvme_health.bin", "--nvme-error-log",
                                 dump + "/nvme_error_log.bin", "--nvme-selftest-log", dump + "/nvme_selftest_log.bin"});
    ASSERT_EQ(decoded.exit_code, 0) << decoded.errors.toStdString();
    const QJsonObject from_files = Json_Of(decoded)["smart"].toObject();
    // Each section decoded from the saved files must equal what the live drive answered, verdict
    // included.
    for (const char* key : {"nvme_health", "health", "error_log", "self_tests"})
        EXPECT_EQ(from_files[key], json[key]) << key;
}

TEST_F(Health_Cli, ABadVerdictExitsEightAndSaysWhy) {
    const QString image = Image_Of_Demo_Drive(DEMO_HDD);
    // With the dumped status, the verdict is caution and the exit code is still 0. Only a bad
    // verdict changes the exit code.
    const auto caution = Dprobe({"smart", image, "--json"});
    ASSERT_EQ(caution.exit_code, 0) << caution.errors.toStdString();
    const QJsonObject cautious = Json_Of(caution)["health"].toObject();
    EXPECT_EQ(cautious["verdict"].toString(), "caution");
    EXPECT_EQ(cautious["smart_status"].toString(), "passed");

    // Overwriting the status file beside the image makes the drive report a failed status. That
    // alone turns the verdict bad, and it is named as the first reason.
    QFile status(image + ".smart_status");
    ASSERT_TRUE(status.open(QIODevice::WriteOnly | QIODevice::Truncate));
    status.write("failed\n");
    status.close();
    const auto bad = Dprobe({"smart", image, "--json"});
    EXPECT_EQ(bad.exit_code, EXIT_UNHEALTHY) << bad.errors.toStdString();
    const QJsonObject health = Json_Of(bad)["health"].toObject();
    EXPECT_EQ(health["verdict"].toString(), "bad");
    EXPECT_EQ(health["reasons"].toArray()[0].toObject()["field"].toString(), "smart_status");
    // Without --json, the text output exits with the same code and prints the verdict line in
    // Korean, the default language here.
    const auto text = Dprobe({"smart", image});
    EXPECT_EQ(text.exit_code, EXIT_UNHEALTHY);
    EXPECT_TRUE(QString::fromUtf8(text.output).contains(QStringLiteral("종합 판정:  위험")));

    QFile::remove(image + ".smart_status");  // no status: the attributes decide, and say so
    const auto unknown = Json_Of(Dprobe({"smart", image, "--json"}))["health"].toObject();
    // With no status file, the status is unknown and the note must not be empty.
    EXPECT_EQ(unknown["smart_status"].toString(), "unknown");
    EXPECT_FALSE(unknown["note"].toString().isEmpty());
}

TEST_F(Health_Cli, SelfTestsOnlyWhereTheDriveRunsThem) {
    // Both usage errors exit 2: no test kind given, or --short together with --abort.
    EXPECT_EQ(Dprobe({"--demo", "selftest", "0"}).exit_code, 2);                  // which test?
    EXPECT_EQ(Dprobe({"--demo", "selftest", "0", "--short", "--abort"}).exit_code, 2);
    const auto image_drive = Dprobe({"--demo", "selftest", "0", "--short"});      // an image runs none
    // Exit 1 means the command was understood but the drive could not start the test. The message
    // names the kind of test.
    EXPECT_EQ(image_drive.exit_code, 1);
    EXPECT_TRUE(image_drive.errors.contains("short 자가 검사를 시작할 수 없습니다")) << image_drive.errors.toStdString();
    const auto nvme = Dprobe({"--demo", "selftest", QString::number(DEMO_NVME), "--conveyance"});  // ATA only
    EXPECT_EQ(nvme.exit_code, 1);
    EXPECT_TRUE(nvme.errors.contains("conveyance 자가 검사를 시작할 수 없습니다")) << nvme.errors.toStdString();
}

TEST_F(Health_Cli, DecodeRefusesMixedOrMalformedCaptures) {
    const QString dump = folder_.filePath("dump0");
    Image_Of_Demo_Drive(DEMO_HDD);
    // Mixing ATA and NVMe captures, or giving a self-test log with only IDENTIFY, is refused as a
    // usage error.
    EXPECT_EQ(Dprobe({"decode", "--identify", dump + "/identify.bin", "--nvme-health", dump + "/identify.bin"}).exit_code, 2);
    EXPECT_EQ(Dprobe({"decode", "--identify", dump + "/identify.bin", "--selftest-log", dump + "/selftest_log.bin"}).exit_code, 2);
    // The options are valid but the file contents are not NVMe pages, so decoding fails with 1
    // instead of 2.
    EXPECT_EQ(Dprobe({"decode", "--nvme-health", dump + "/identify.bin", "--nvme-error-log", dump + "/smart_status"}).exit_code, 1);
    // A full ATA capture. No status file is given, so the status is unknown, and no error log is
    // given, so it is null.
    const auto decoded = Dprobe({"decode", "--json", "--identify", dump + "/identify.bin", "--smart", dump + "/smart_data.bin",
                                 "--thresholds", dump + "/smart_thresholds.bin", "--selftest-log", dump + "/selftest_log.bin"});
    ASSERT_EQ(decoded.exit_code, 0) << decoded.errors.toStdString();
    const QJsonObject smart = Json_Of(decoded)["smart"].toObject();
    EXPECT_EQ(smart["self_tests"].toArray().size(), 3);
    EXPECT_EQ(smart["self_tests"].toArray()[0].toObject()["first_error_lba"].toInteger(), 300007);
    EXPECT_EQ(smart["health"]["smart_status"].toString(), "unknown");
    EXPECT_EQ(smart["error_log"], QJsonValue(QJsonValue::Null));
}

// A drive that answers SMART READ DATA but not READ THRESHOLDS: its attributes with unknown
// thresholds and statuses (never a threshold of 0), and the verdict says which part is missing.
TEST_F(Health_Cli, AttributesWithoutThresholdsAreShownAndTheMissingPartNamed) {
    const QString image = Image_Of_Demo_Drive(DEMO_HDD);
    // Without this file, the image drive answers SMART READ DATA but not READ THRESHOLDS.
    ASSERT_TRUE(QFile::remove(image + ".smart_thresholds.bin"));
    const QString dump = folder_.filePath("dump0");
    struct Case {
        const char* what;
        QStringList arguments;
        const char* attributes_at;  // where the attributes sit in the JSON: "" for the top
    };
    const Case cases[] = {
        {"smart on the drive", {"smart", image}, ""},
        {"decode without --thresholds", {"decode", "--identify", dump + "/identify.bin", "--smart", dump + "/smart_data.bin"}, "smart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = Dprobe(c.arguments + QStringList{"--json"});
        ASSERT_EQ(result.exit_code, 0) << result.errors.toStdString();
        QJsonObject json = Json_Of(result);
        // An empty attributes_at leaves json at the top level.
        if (*c.attributes_at)
            json = json[c.attributes_at].toObject();
        const QJsonArray attributes = json["attributes"].toArray();
        ASSERT_FALSE(attributes.isEmpty());
        for (const QJsonValue& attribute : attributes) {
            // The threshold must be null, not 0, so no attribute can seem to fall below it.
            EXPECT_TRUE(attribute["threshold"].isNull()) << attribute["threshold"].toInteger();
            EXPECT_EQ(attribute["status"].toString(), "Unknown");
        }
        EXPECT_TRUE(json["health"].toObject()["note"].toString().contains("READ THRESHOLDS")) << result.output.toStdString();
        const QString korean = QString::fromUtf8(Dprobe(c.arguments).output);
        // The default-language text must name the missing command, print the Korean unknown status
        // and use "---" where the threshold would be.
        EXPECT_TRUE(korean.contains("READ THRESHOLDS") && korean.contains(QStringLiteral("알 수 없음")) && korean.contains("---"))
            << korean.toStdString();
        const QString english = QString::fromUtf8(Dprobe(QStringList{"--lang", "en"} + c.arguments).output);
        EXPECT_TRUE(english.contains("READ THRESHOLDS") && english.contains("Unknown")) << english.toStdString();
    }
    // dump saves what the drive answered: the data without thresholds.
    const auto saved = Dprobe({"dump", image, folder_.filePath("again")});
    EXPECT_EQ(saved.exit_code, 0) << saved.errors.toStdString();
    // The smart data is saved and the thresholds are not, because the drive never answered for
    // them.
    EXPECT_TRUE(QFile::exists(folder_.filePath("again/smart_data.bin")));
    EXPECT_FALSE(QFile::exists(folder_.filePath("again/smart_thresholds.bin")));
}

} // namespace
