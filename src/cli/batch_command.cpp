#include "batch_command.h"

#include "exit_codes.h"
#include "interrupt_stop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace dprobe {

namespace {

// What one process can follow at once: every drive's stop flag has a place for the signals.
constexpr int MOST_DRIVES = 128;

// The system's inventory and volume queries one at a time: the sources behind them (udev,
// libblkid) are not made for several threads.
class Serialized_Inventory : public Drive_Inventory {
public:
    explicit Serialized_Inventory(Drive_Inventory& inventory) : inventory_(inventory) {}
    bool Query_WMI_Disks(std::vector<DiskStrcture>& list) override {
        const std::lock_guard<std::mutex> hold(lock_);
        return inventory_.Query_WMI_Disks(list);
    }

private:
    Drive_Inventory& inventory_;
    std::mutex lock_;
};

class Serialized_Volumes : public Volume_Information_Source {
public:
    explicit Serialized_Volumes(Volume_Information_Source& volumes) : volumes_(volumes) {}
    std::optional<Volume_Details> Volume_Information(const std::string& volume_path) override {
        const std::lock_guard<std::mutex> hold(lock_);
        return volumes_.Volume_Information(volume_path);
    }
    bool Holds_Running_System(const std::string& volume_path) override {
        const std::lock_guard<std::mutex> hold(lock_);
        return volumes_.Holds_Running_System(volume_path);
    }

private:
    Volume_Information_Source& volumes_;
    std::mutex lock_;
};

// The batch's stderr. On a terminal: one line per drive, rewritten in place as its progress
// changes, with the drives' messages printed above them. Otherwise the messages only, each
// after its drive's path (progress lines are for terminals).
class Batch_Progress {
public:
    Batch_Progress(QTextStream& err, const QStringList& drives, bool terminal)
        : err_(err), drives_(drives), lines_(drives.size()), terminal_(terminal) {}

    void Progress(int drive, const QString& text) {
        const std::lock_guard<std::mutex> hold(lock_);
        lines_[drive] = text;
        if (terminal_)
            Redraw();
    }

    void Message(int drive, const QString& text) {
        const std::lock_guard<std::mutex> hold(lock_);
        if (terminal_ && drawn_)
            err_ << "\x1b[" << lines_.size() << "A";
        err_ << (terminal_ ? "\r" : "") << drives_[drive] << ": " << text << (terminal_ ? "\x1b[K\n" : "\n");
        if (terminal_ && drawn_)
            Draw_Lines();
        err_.flush();
    }

private:
    void Redraw() {
        if (drawn_)
            err_ << "\x1b[" << lines_.size() << "A";
        Draw_Lines();
        err_.flush();
    }
    // Each line cut at the terminal's edge (no line wrap meanwhile): a wrapped line would
    // move the ones below.
    void Draw_Lines() {
        err_ << "\x1b[?7l";
        for (int drive = 0; drive < lines_.size(); ++drive)
            err_ << "\r" << drives_[drive] << "  " << lines_[drive] << "\x1b[K\n";
        err_ << "\x1b[?7h";
        drawn_ = true;
    }

    QTextStream& err_;
    const QStringList& drives_;
    QStringList lines_;
    const bool terminal_;
    bool drawn_ = false;
    std::mutex lock_;
};

// One drive's stderr: what its progress line rewrites ("\r" text) goes to its line of the
// batch, every other line is a message.
class Drive_Err : public QIODevice {
public:
    Drive_Err(Batch_Progress& progress, int drive) : progress_(progress), drive_(drive) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const QString text = decoder_(QByteArrayView(data, size));
        for (const QChar c : text) {
            if (c == u'\r' || c == u'\n') {
                End_Segment();
                progress_segment_ = c == u'\r';
            } else {
                segment_ += c;
            }
        }
        if (progress_segment_ && !segment_.isEmpty())
            progress_.Progress(drive_, Plain(segment_));
        return size;
    }

private:
    void End_Segment() {
        if (!segment_.isEmpty()) {
            if (progress_segment_)
                progress_.Progress(drive_, Plain(segment_));
            else
                progress_.Message(drive_, Plain(segment_));
        }
        segment_.clear();
    }
    // Without the "erase to the end of the line" a progress line carries.
    static QString Plain(QString text) { return text.remove(QStringLiteral("\x1b[K")); }

    Batch_Progress& progress_;
    const int drive_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
    QString segment_;
    bool progress_segment_ = false;
};

// A drive's result as one JSON object, with where it is and how it ended.
QJsonObject Drive_Result(const QString& drive, const QString& output, int exit_code) {
    const QJsonDocument document = QJsonDocument::fromJson(output.toUtf8());
    QJsonObject result = document.isObject() ? document.object() : QJsonObject{{"output", output}};
    result["path"] = drive;
    result["exit_code"] = exit_code;
    return result;
}

} // namespace

int Batch_Exit_Code(const std::vector<int>& exit_codes) {
    for (const int code : {EXIT_STOPPED, EXIT_FAILED, EXIT_USAGE, EXIT_REFUSED, EXIT_NO_DRIVE, EXIT_UNHEALTHY,
                           EXIT_BAD_BLOCKS, EXIT_NO_SMART})
        if (std::find(exit_codes.begin(), exit_codes.end(), code) != exit_codes.end())
            return code;
    return EXIT_DONE;
}

int Run_Batch(Cli_Context& context, const QString& verb, const QStringList& drives, const Drive_Run& run) {
    const auto usage_error = [&](const QString& message) { return context.Fail(EXIT_USAGE, Usage_Message(verb, message)); };
    if (drives.size() > MOST_DRIVES)
        return usage_error(QCoreApplication::translate("dprobe", "한 번에 %1개까지의 디스크를 다룹니다").arg(MOST_DRIVES));
    QStringList seen;
    for (const QString& drive : drives) {
        bool number = false;
        drive.toInt(&number);
        if (number)
            return usage_error(QCoreApplication::translate(
                                   "dprobe", "여러 디스크는 경로로 지정합니다 ('%1'은 목록 번호입니다; 디스크가 오가면 번호가 바뀝니다)")
                                   .arg(drive));
        // Two names of one drive would put two jobs on it.
        const QString canonical = QFileInfo(drive).canonicalFilePath();
        const QString name = canonical.isEmpty() ? drive : canonical;
        if (seen.contains(name))
            return usage_error(QCoreApplication::translate("dprobe", "같은 디스크가 두 번 있습니다: %1").arg(drive));
        seen << name;
    }

    Serialized_Inventory inventory(context.inventory);
    Serialized_Volumes volumes(context.volumes);
    Batch_Progress progress(context.err, drives, context.host.Error_Stream_Is_Terminal());
    std::vector<int> exit_codes(drives.size(), EXIT_FAILED);
    std::vector<QString> outputs(drives.size());
    QElapsedTimer clock;
    clock.start();
    {
        // Holds the signal handlers for the whole batch: a signal reaches every drive's work,
        // also one whose work starts after it.
        std::atomic<bool> batch_stop{false};
        const Interrupt_Stop stop_on_signal(batch_stop, context.json);
        std::vector<std::thread> workers;
        for (int index = 0; index < drives.size(); ++index)
            workers.emplace_back([&, index] {
                Drive_Err err_device(progress, index);
                QTextStream out(&outputs[index]);
                QTextStream err(&err_device);
                Cli_Context drive_context{context.drives, inventory, volumes, context.host, out, err, context.json};
                exit_codes[index] = run(drive_context, drives[index], index);
                out.flush();
                err << "\n";  // ends a progress line left open
                err.flush();
            });
        for (std::thread& worker : workers)
            worker.join();
    }

    const int batch_exit_code = Batch_Exit_Code(exit_codes);
    std::map<int, int> drives_per_code;
    for (const int code : exit_codes)
        ++drives_per_code[code];
    const double elapsed_seconds = clock.elapsed() / 1000.0;
    if (context.json) {
        QJsonArray results;
        QJsonObject per_code;
        for (int index = 0; index < drives.size(); ++index)
            results.append(Drive_Result(drives[index], outputs[index], exit_codes[index]));
        for (const auto& [code, count] : drives_per_code)
            per_code[QString::number(code)] = count;
        Print_Json(context.out, QJsonObject{{"drives", results},
                                            {"summary", QJsonObject{{"verb", verb},
                                                                    {"drive_count", int(drives.size())},
                                                                    {"exit_code", batch_exit_code},
                                                                    {"drives_per_exit_code", per_code},
                                                                    {"elapsed_seconds", elapsed_seconds}}}});
        return batch_exit_code;
    }
    for (int index = 0; index < drives.size(); ++index)
        context.out << "== " << drives[index] << " ("
                    << QCoreApplication::translate("dprobe", "종료 코드 %1").arg(exit_codes[index]) << ") ==\n"
                    << outputs[index] << (outputs[index].endsWith('\n') || outputs[index].isEmpty() ? "" : "\n") << "\n";
    QStringList counts;
    for (const auto& [code, count] : drives_per_code)
        counts << QCoreApplication::translate("dprobe", "%1: %2개").arg(code).arg(count);
    context.out << QCoreApplication::translate("dprobe", "디스크 %1개, 종료 코드 %2 (%3), %4초")
                       .arg(drives.size())
                       .arg(batch_exit_code)
                       .arg(counts.join(", "))
                       .arg(elapsed_seconds, 0, 'f', 1)
                << "\n";
    return batch_exit_code;
}

} // namespace dprobe
