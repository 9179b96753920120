/*
 * Builds the confirmation texts shown before an erase: a caption and, for one drive or for a list
 * of drives, their model, serial and size above the chosen question. The texts are marked for
 * translation here and translated only when they are asked for.
 */
#include "erase_questions.h"

#include "text/display_text.h"

#include <QCoreApplication>

namespace {

const char* const QUESTION_CAPTION = QT_TRANSLATE_NOOP("TForm1", "Vantor D_PROBE");
// Indexed by the Erase_Question value, so their order must match the enum: Quick, Full,
// Full_Second.
const char* const QUESTIONS[] = {
    QT_TRANSLATE_NOOP("TForm1", "파티션이 삭제됩니다.\r\n계속 진행하시겠습니까?"),
    QT_TRANSLATE_NOOP("TForm1", "모든 데이터가 삭제됩니다.\r\n계속 진행하시겠습니까?"),
    QT_TRANSLATE_NOOP("TForm1", "전체 삭제하는 경우\r\n데이터가 복구되지 않습니다.\r\n정말로 삭제하시겠습니까?"),
};

QString Question(Erase_Question question) {
    return QCoreApplication::translate("TForm1", QUESTIONS[static_cast<int>(question)]);
}

// Model and serial go through Trim_Text before they appear in the question.
QString Model(const dprobe::DiskStrcture& disk) { return QString::fromStdString(dprobe::Trim_Text(dprobe::Shown_Model(disk))); }
QString Serial(const dprobe::DiskStrcture& disk) { return QString::fromStdString(dprobe::Trim_Text(dprobe::Shown_Serial(disk))); }
QString Capacity(const dprobe::DiskStrcture& disk) { return QString::fromStdString(dprobe::Capacity_Text(disk.Total_Sector)); }

} // namespace

QString Erase_Question_Caption() {
    return QCoreApplication::translate("TForm1", QUESTION_CAPTION);
}

QString Erase_Question_Text(const dprobe::DiskStrcture& disk, Erase_Question question) {
    return QCoreApplication::translate("TForm1", "모델: %1\r\n시리얼: %2\r\n크기: %3 (%4 섹터)\r\n\r\n%5")
        .arg(Model(disk), Serial(disk), Capacity(disk))
        .arg(disk.Total_Sector)
        .arg(Question(question));
}

// For several drives at once: a count line, one line per drive starting with its device path, then
// the question once at the end. An empty list gives a count of 0 and the question alone.
QString Erase_Question_Text(const std::vector<dprobe::DiskStrcture>& disks, Erase_Question question) {
    QString text = QCoreApplication::translate("TForm1", "디스크 %1개:").arg(disks.size());
    for (const dprobe::DiskStrcture& disk : disks)
        text += QCoreApplication::translate("TForm1", "\r\n%1  모델: %2  시리얼: %3  크기: %4 (%5 섹터)")
                    .arg(QString::fromStdString(dprobe::Trim_Text(disk.Device_Path)), Model(disk), Serial(disk), Capacity(disk))
                    .arg(disk.Total_Sector);
    return text + "\r\n\r\n" + Question(question);
}
