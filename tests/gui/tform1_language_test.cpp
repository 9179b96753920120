// The window in the language it is started in: its own texts, the drive captions, the SMART
// explanations and Qt's own dialog buttons. One language per run: `dprobe_gui_language_tests ko|en`.
#include "drive_button.h"
#include "fake_machine.h"
#include "language.h"
#include "tform1.h"
#include "window_wait.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace dprobe;
using namespace dprobe::test;

namespace {

// Set by main before QTest::qExec runs; both test slots read it to choose which language's
// expectations they check.
Language Tested_Language = Language::Korean;

// Every text the window shows in its widgets, the hidden tabs' too.
QStringList Shown_Texts(QWidget& form) {
    QStringList texts;
    for (auto* label : form.findChildren<QLabel*>())
        texts << label->text() << label->toolTip();
    for (auto* button : form.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (auto* box : form.findChildren<QGroupBox*>())
        texts << box->title();
    for (auto* tabs : form.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (auto* tree : form.findChildren<QTreeWidget*>()) {
        for (int column = 0; column < tree->columnCount(); ++column)
            texts << tree->headerItem()->text(column);
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            for (int column = 0; column < tree->columnCount(); ++column)
                texts << tree->topLevelItem(row)->text(column);
    }
    for (auto* memo : form.findChildren<QPlainTextEdit*>())
        texts << memo->toPlainText();
    // Labels without tooltips and empty cells add empty strings. An empty QString compares equal
    // to QString(), so they are all dropped here and never reach the per-text Hangul check.
    texts.removeAll(QString());
    return texts;
}

void Build_Machine(Fake_Machine& machine) {
    Fake_Drive_Script hdd;
    Drive_Geometry geometry;
    // 500,107,862,016 bytes at 512 bytes per sector are 976,773,168 sectors.
    geometry.size_bytes = 500'107'862'016;
    geometry.bytes_per_sector = 512;
    hdd.geometry = geometry;
    hdd.bus_type = BUS_SATA;
    // Word 217 holds 7200 here; the SSD in the window tests puts 1 there.
    hdd.identify = Identify_Builder().Model("Language Test HDD").Serial("LT-1").Word(217, 7200).block;
    Ata_Block data{}, thresholds{};
    // Two attribute slots: ID 5 with raw 0, and ID 194 with raw 38, which both languages show as
    // the 38 °C temperature. Only ID 5 gets a threshold.
    Put_Slot(data, 0, {5, 100, 100, 0});
    Put_Slot(data, 1, {194, 100, 100, 38});
    Put_Threshold(thresholds, 0, 5, 36);
    hdd.smart_data = data;
    hdd.smart_thresholds = thresholds;
    machine.drives->drives["/dev/sda"] = hdd;
    machine.drives->partitions["/dev/sda"] = {{"sda1", "/dev/sda1", 2048, 1000}};
}

} // namespace

class TForm1_Language_Test : public QObject {
    Q_OBJECT

private slots:
    void the_window_speaks_one_language();
    void qt_dialog_buttons_speak_it_too();
};

void TForm1_Language_Test::the_window_speaks_one_language() {
    Fake_Machine machine;
    Build_Machine(machine);
    Recording_Dialogs dialogs;
    TForm1 form(std::move(machine.platform), dialogs, [] {});
    form.FormActivate();
    QVERIFY(Drive_Work_Ended(form));
    auto* smart_rows = form.findChild<QTreeWidget*>("RzListView2");
    // One row per filled slot, so exactly two. Row 0 is attribute 5.
    QVERIFY(smart_rows && smart_rows->topLevelItemCount() == 2);
    smart_rows->setCurrentItem(smart_rows->topLevelItem(0));  // the explanation of attribute 5

    const QStringList texts = Shown_Texts(form);
    const QString all = texts.join('\n');
    // The Hangul syllables block, U+AC00 to U+D7A3. Any one syllable in an English window's text
    // fails the run.
    const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
    const QString memo = form.findChild<QPlainTextEdit*>("RzMemo1")->toPlainText();
    if (Tested_Language == Language::English) {
        for (const QString& text : texts)
            QVERIFY2(!text.contains(hangul), qPrintable("Korean left in the English window: " + text));
        QVERIFY(all.contains(QStringLiteral("Information")));
        QVERIFY(all.contains(QStringLiteral("Bad sector scan")));
        // The label's padding spaces differ between the two languages, so each branch compares its
        // own spacing exactly.
        QVERIFY(all.contains(QStringLiteral("Temperature:  38 °C")));
        QVERIFY(form.Disk_Button[0]->Caption().contains(QStringLiteral("Model : Language Test HDD")));
        // The memo is filled by selecting row 0 above, so it must hold attribute 5's catalogue
        // name in the tested language.
        QVERIFY2(memo.contains(QStringLiteral("Reallocated sectors count")), qPrintable(memo));
    } else {
        QVERIFY(all.contains(QStringLiteral("정보 보기")));
        QVERIFY(all.contains(QStringLiteral("배드 섹터 검사")));
        QVERIFY(all.contains(QStringLiteral("온        도:  38 °C")));
        QVERIFY(form.Disk_Button[0]->Caption().contains(QStringLiteral("모델명 : Language Test HDD")));
        QVERIFY2(memo.contains(QStringLiteral("재할당 섹터 수")), qPrintable(memo));
    }
}

// The erase questions and the folder chooser are Qt's own dialogs.
void TForm1_Language_Test::qt_dialog_buttons_speak_it_too() {
    // These dialogs are built but never shown. Their button texts come from the Qt translations
    // that main installed with Install_Translations.
    QMessageBox question(QMessageBox::Question, "D-PROBE", "?", QMessageBox::Yes | QMessageBox::No);
    const QString yes = question.button(QMessageBox::Yes)->text();
    const QString no = question.button(QMessageBox::No)->text();
    QFileDialog folders(nullptr);
    // The non-native dialog is made of Qt widgets and has the QDialogButtonBox that findChild
    // looks for below.
    folders.setOption(QFileDialog::DontUseNativeDialog);
    folders.setFileMode(QFileDialog::Directory);
    // Only the Korean branch checks this text, and only for some Hangul syllable.
    const QString choose = folders.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->text();
    if (Tested_Language == Language::English) {
        // English compares the exact texts, including the & mnemonic marker.
        QCOMPARE(yes, QStringLiteral("&Yes"));
        QCOMPARE(no, QStringLiteral("&No"));
    } else {
        QVERIFY2(yes.contains(QStringLiteral("예")), qPrintable(yes));
        QVERIFY2(no.contains(QStringLiteral("아니요")), qPrintable(no));
        QVERIFY2(choose.contains(QRegularExpression(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"))), qPrintable(choose));
    }
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // argv[1] names the language. A name that Language_Named does not resolve stops the run with
    // the usage text.
    const std::optional<Language> language = Language_Named(argc > 1 ? QString(argv[1]) : QString());
    if (!language)
        qFatal("usage: %s ko|en [QTest options]", argv[0]);
    Tested_Language = *language;
    if (!Install_Translations(application, Tested_Language))
        qFatal("the translations of this language are missing");
    TForm1_Language_Test test;
    QStringList arguments = application.arguments();
    // Drops the language name so that QTest does not take it as a test function. The remaining
    // arguments reach QTest as its own options.
    arguments.removeAt(1);
    return QTest::qExec(&test, arguments);
}

#include "tform1_language_test.moc"
