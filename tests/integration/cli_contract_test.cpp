// What scripts and operators rely on from `dprobe`, whatever goes wrong: one JSON object on
// stdout under --json, one-line usage errors, output that really reached stdout, and drive
// text that cannot write to the terminal.
#include "ata_block_builder.h"
#include "command_runner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using dprobe::test::Command_Result;
using dprobe::test::Identify_Builder;
using dprobe::test::Run_Command;

// In English: the messages below are matched by their words.
Command_Result Dprobe(const QStringList& arguments) {
    // Every test here goes through this helper except the /dev/full one, which starts its own
    // process with the same "--lang en" prefix placed before the verb.
    return Run_Command(DPROBE_BINARY, QStringList{"--lang", "en"} + arguments);
}

// Succeeds only if the file opens and every byte is written; a short write returns false so the
// ASSERT around it stops the test.
bool Write_File(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Copies the block's raw bytes, taking the length from size(), so the block can be written to disk
// as it is.
QByteArray Bytes(const dprobe::Ata_Block& block) {
    return QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size()));
}

// Seals word 255 with the signature and the checksum that makes the byte sum zero.
void Seal_Checksum(Identify_Builder& identify) {
    // The sum starts at 0xA5 because byte 510 will hold that signature. Only bytes 0 to 509 are
    // added, and the checksum goes into the word's high byte. For example, bytes summing to 0x1234
    // give 0x12D9, whose low byte is 0xD9. The checksum is then 0x27 and the word is 0x27A5, since
    // 0xD9 + 0x27 wraps to zero. The outer & 0xFF turns 0x100 into 0 when the low byte is already
    // zero.
    unsigned sum = 0xA5;
    for (int i = 0; i < 510; ++i)
        sum += identify.block[i];
    identify.Word(255, static_cast<std::uint16_t>((((0x100 - (sum & 0xFF)) & 0xFF) << 8) | 0xA5));
}

// Bad JSON or a non-object only records a failure and returns an empty object. The caller's later
// field checks then fail as well instead of aborting the test.
QJsonObject Json_Object(const Command_Result& result) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.output, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << "stdout: " << result.output.toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}

class Cli_Contract : public ::testing::Test {
protected:
    // Each test gets a fresh folder holding disk.img, extended to 1 MiB by resize.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QFile image(File("disk.img"));
        ASSERT_TRUE(image.open(QIODevice::WriteOnly) && image.resize(1024 * 1024));
    }
    // Only builds a path inside the folder; the file need not exist, which the absent-file cases
    // rely on.
    QString File(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};

// Each case runs with --json appended. The exit code and error.code must match, the message must
// hold the given word, and stderr must be exactly one line. Usage errors (exit 2) must also point
// to --help.
TEST_F(Cli_Contract, EveryFailureIsOneJsonObjectWithTheExitCodeAndOneLineOnStderr) {
    ASSERT_TRUE(Write_File(File("short.bin"), "only a few bytes"));
    const QString image = File("disk.img");
    struct Case {
        QStringList arguments;
        int exit_code;
        const char* says;  // a word the message must hold
    };
    // Exit 3 comes from list number 29 and from an absent image, 4 from asking an image for SMART,
    // and 1 from an identify file that is short or absent.
    const Case cases[] = {
        {{}, 2, "no verb"},
        {{"frobnicate"}, 2, "frobnicate"},
        {{"--no-such-option"}, 2, "no-such-option"},
        {{"info"}, 2, "DRIVE"},
        {{"info", image, "extra"}, 2, "extra"},
        {{"list", "--start", "5"}, 2, "--start"},
        {{"decode", "--demo", "--identify", "x"}, 2, "--demo"},
        {{"decode"}, 2, "--identify"},
        {{"erase", image, "--quick"}, 2, "--confirm"},
        {{"scan", image, "--block-sectors", "3"}, 2, "--block-sectors"},
        {{"scan", image, "--start", "-4"}, 2, "--start"},
        {{"scan", image, "--start", "100", "--end", "10"}, 2, "start < end"},
        {{"scan", image, "--start", "1", "--start", "2"}, 2, "--start"},
        {{"erase", image, "--quick", "--confirm", "x", "--report", "a", "--report", "b"}, 2, "--report"},
        {{"list", "--lang", ""}, 2, "--lang"},
        {{"list", "--lang="}, 2, "--lang"},
        {{"info", "29"}, 3, "29"},
        {{"info", File("absent.img")}, 3, "absent.img"},
        {{"smart", image}, 4, "SMART"},
        {{"decode", "--identify", File("short.bin")}, 1, "512-byte"},
        {{"decode", "--identify", File("absent.bin")}, 1, "absent.bin"},
    };
    for (const Case& c : cases) {
        const QStringList arguments = c.arguments + QStringList{"--json"};
        // Puts the full command line on every failure raised inside this iteration, so a broken
        // case can be told apart from the others.
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto result = Dprobe(arguments);
        EXPECT_EQ(result.exit_code, c.exit_code) << result.errors.toStdString();
        const QJsonObject error = Json_Object(result)["error"].toObject();
        EXPECT_EQ(error["code"].toInt(), c.exit_code);
        EXPECT_TRUE(error["message"].toString().contains(c.says)) << error["message"].toString().toStdString();
        // Counting newlines makes sure the whole help text was not dumped instead of one line.
        EXPECT_EQ(result.errors.count('\n'), 1) << "one line, not the whole help: " << result.errors.toStdString();
        if (c.exit_code == 2) {
            EXPECT_TRUE(result.errors.contains("--help")) << result.errors.toStdString();
        }
    }
}

// Scan's help shows its own --block-sectors but not erase's --confirm, so help is per verb. The
// general help must name all seven verbs.
TEST_F(Cli_Contract, EachVerbHasItsOwnHelp) {
    const auto scan = Dprobe({"scan", "--help"});
    EXPECT_EQ(scan.exit_code, 0);
    EXPECT_TRUE(scan.output.contains("--block-sectors"));
    EXPECT_FALSE(scan.output.contains("--confirm"));
    const auto general = Dprobe({"--help"});
    EXPECT_EQ(general.exit_code, 0);
    for (const char* verb : {"list", "info", "smart", "decode", "dump", "scan", "erase"})
        EXPECT_TRUE(general.output.contains(verb)) << verb;
}

// Every write to /dev/full fails with no space left. In both text and JSON modes the command must
// then exit 1 and say so on stderr, rather than report success.
TEST_F(Cli_Contract, OutputThatCannotBeWrittenIsAFailure) {
    Identify_Builder identify;
    identify.Model("WRITER");
    ASSERT_TRUE(Write_File(File("identify.bin"), Bytes(identify.block)));
    for (const QStringList& options : {QStringList{}, QStringList{"--json"}}) {
        QProcess process;
        process.setStandardOutputFile("/dev/full");
        process.start(DPROBE_BINARY, QStringList{"--lang", "en", "decode", "--identify", File("identify.bin")} + options);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 1) << options.join(' ').toStdString();
        EXPECT_TRUE(process.readAllStandardError().contains("output could not be written"));
    }
}

// The serial carries an escape sequence and the firmware a bell. The same block sits beside
// disk.img, so info on the image reports it just as decode does.
TEST_F(Cli_Contract, DriveTextReachesTheTerminalWithoutControlCharactersAndJsonKeepsIt) {
    Identify_Builder identify;
    identify.Model("HONEST MODEL").Serial("S\x1b[8mHIDDEN").Firmware("F\x07W");
    Seal_Checksum(identify);
    ASSERT_TRUE(Write_File(File("identify.bin"), Bytes(identify.block)));
    ASSERT_TRUE(Write_File(File("disk.img.identify.bin"), Bytes(identify.block)));

    for (const QStringList& arguments : {QStringList{"decode", "--identify", File("identify.bin")},
                                         QStringList{"info", File("disk.img")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto text = Dprobe(arguments);
        ASSERT_EQ(text.exit_code, 0) << text.errors.toStdString();
        EXPECT_TRUE(text.output.contains("HIDDEN"));
        // Walks every byte from 0 to 0x1F; only newline may appear in the text output, while the
        // printable "HIDDEN" must survive.
        for (char control = 0; control < 0x20; ++control)
            EXPECT_TRUE(control == '\n' || !text.output.contains(control)) << "control character " << int(control);

        const QJsonObject json = Json_Object(Dprobe(arguments + QStringList{"--json"}));
        // decode nests the fields under "identify"; otherwise the fields are read from the
        // top-level object.
        const QJsonObject drive = json.contains("identify") ? json["identify"].toObject() : json;
        EXPECT_EQ(drive["serial"].toString(), "S\x1b[8mHIDDEN");
        EXPECT_EQ(drive["firmware"].toString(), "F\x07W");
    }
}

// Both commands must still exit 0 and show the model, with the checksum flagged both in text and
// in JSON.
TEST_F(Cli_Contract, AWrongIdentifyChecksumIsShownMarkedNotDropped) {
    Identify_Builder identify;
    identify.Model("DAMAGED MODEL").Word(255, 0x00A5);  // the signature, a wrong sum
    ASSERT_TRUE(Write_File(File("identify.bin"), Bytes(identify.block)));
    ASSERT_TRUE(Write_File(File("disk.img.identify.bin"), Bytes(identify.block)));

    for (const QStringList& arguments : {QStringList{"decode", "--identify", File("identify.bin")},
                                         QStringList{"info", File("disk.img")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto text = Dprobe(arguments);
        EXPECT_EQ(text.exit_code, 0) << text.errors.toStdString();
        EXPECT_TRUE(text.output.contains("checksum WRONG")) << text.output.toStdString();
        EXPECT_TRUE(text.output.contains("DAMAGED MODEL")) << text.output.toStdString();
        const QJsonObject json = Json_Object(Dprobe(arguments + QStringList{"--json"}));
        const QJsonObject drive = json.contains("identify") ? json["identify"].toObject() : json;
        EXPECT_EQ(drive["identify_checksum"].toString(), "wrong");
        EXPECT_EQ(drive["model"].toString(), "DAMAGED MODEL");
    }
}

// A block of all 0xFF bytes gives the largest counts. total_sectors must come out as a huge
// positive number and capacity must stay above zero. Values are compared as doubles, the way QJson
// holds numbers.
TEST_F(Cli_Contract, CountsAreNeverNegativeAndAnEmptyDriveSaysZero) {
    dprobe::Ata_Block all_ones;
    all_ones.fill(0xFF);
    ASSERT_TRUE(Write_File(File("ones.bin"), Bytes(all_ones)));
    const QJsonObject decoded = Json_Object(Dprobe({"decode", "--identify", File("ones.bin"), "--json"}));
    EXPECT_GT(decoded["identify"].toObject()["total_sectors"].toDouble(), 1e19);
    EXPECT_GT(decoded["identify"].toObject()["capacity_gb"].toDouble(), 0);

    // A zero-byte image must report 0 MB and 0 sectors with exit 0 rather than fail.
    ASSERT_TRUE(Write_File(File("empty.img"), {}));
    const auto info = Dprobe({"info", File("empty.img")});
    EXPECT_EQ(info.exit_code, 0) << info.errors.toStdString();
    EXPECT_TRUE(info.output.contains("Disk capacity:     0 MB\nSectors:     0\n")) << info.output.toStdString();
}

// The image answers identify from its sidecar but has no SMART. The dump exits 1, yet "files"
// lists only the identify.bin it did write, and the error names SMART.
TEST_F(Cli_Contract, DumpSaysWhatItWroteAndNothingMore) {
    Identify_Builder identify;
    identify.Model("DUMPED");
    ASSERT_TRUE(Write_File(File("disk.img.identify.bin"), Bytes(identify.block)));
    const auto dump = Dprobe({"dump", File("disk.img"), File("dump"), "--json"});
    EXPECT_EQ(dump.exit_code, 1) << "the image answers no SMART";
    const QJsonObject json = Json_Object(dump);
    EXPECT_EQ(json["files"].toArray().size(), 1);
    EXPECT_EQ(json["files"].toArray()[0].toString(), QDir(File("dump")).filePath("identify.bin"));
    EXPECT_EQ(json["error"].toObject()["code"].toInt(), 1);
    EXPECT_TRUE(json["error"].toObject()["message"].toString().contains("SMART"));

    // A second dump into the existing folder must refuse with "already exists" and print no
    // "Saved" line.
    const auto again = Dprobe({"dump", File("disk.img"), File("dump")});
    EXPECT_EQ(again.exit_code, 1);
    EXPECT_TRUE(again.errors.contains("already exists")) << again.errors.toStdString();
    EXPECT_FALSE(again.output.contains("Saved"));
}

} // namespace
