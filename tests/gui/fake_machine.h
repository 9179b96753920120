// A machine for window tests: scripted drives, an inventory and volumes that the test owns
// and can change between two enumerations.
#pragma once

#include "ata_block_builder.h"
#include "dialogs.h"
#include "fake_drive.h"
#include "platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dprobe::test {

class Fake_Inventory : public Drive_Inventory {
public:
    std::vector<DiskStrcture> records;
    bool Query_WMI_Disks(std::vector<DiskStrcture>& list) override {
        list.insert(list.end(), records.begin(), records.end());
        return true;
    }
};

class Fake_Volumes : public Volume_Information_Source {
public:
    std::map<std::string, Volume_Details> readable;  // volume path -> what the system reports
    std::string system_volume;
    std::optional<Volume_Details> Volume_Information(const std::string& path) override {
        auto found = readable.find(path);
        return found == readable.end() ? std::nullopt : std::optional<Volume_Details>(found->second);
    }
    bool Holds_Running_System(const std::string& path) override { return path == system_volume; }
};

// Announces what the test says came or went, from a thread of its own as the system's watch.
class Fake_Drive_Watch : public Drive_Watch {
public:
    bool Start(Listener listener) override {
        listener_ = std::move(listener);
        return true;
    }
    void Announce(Drive_Change::Kind kind, const std::string& path) {
        std::thread([&] { listener_(Drive_Change{kind, path}); }).join();
    }

private:
    Listener listener_;
};

// The fakes stay reachable through these pointers after the platform moved into the window.
struct Fake_Machine {
    Fake_Drive_System* drives;
    Fake_Inventory* inventory;
    Fake_Volumes* volumes;
    Platform platform;

    Fake_Machine()
        : drives(new Fake_Drive_System), inventory(new Fake_Inventory), volumes(new Fake_Volumes) {
        platform.drives.reset(drives);
        platform.inventory.reset(inventory);
        platform.volumes.reset(volumes);
    }
};

// Answers every dialog at once and keeps what was asked.
class Recording_Dialogs : public Dialogs {
public:
    QStringList messages;       // every message text, in order
    QStringList captions;       // the caption of each message
    QStringList questions;      // every question text, in order
    QStringList question_captions;
    QList<bool> answers;        // given to the questions in order; No once they run out
    QString folder;             // the folder choice's answer; empty as when cancelled
    QStringList folder_prompts;
    QList<QUrl> opened;
    // Questions that stand only while their work runs are held open until taken back (kept
    // in `withdrawn`), as an operator who does not answer; otherwise answered at once.
    bool hold_questions_while_asked = false;
    QStringList withdrawn;

    void Show_Message(QWidget* parent, const QString& text) override {
        Show_Message_Box(parent, QStringLiteral("Vantor D-PROBE"), text);
    }
    void Show_Message_Box(QWidget*, const QString& caption, const QString& text) override {
        messages << text;
        captions << caption;
    }
    bool Ask_Yes_No(QWidget*, const QString& caption, const QString& text) override {
        questions << text;
        question_captions << caption;
        return !answers.isEmpty() && answers.takeFirst();
    }
    bool Ask_Yes_No_While(QWidget* parent, const QString& caption, const QString& text,
                          const std::function<bool()>& still_asked) override {
        if (!hold_questions_while_asked)
            return Ask_Yes_No(parent, caption, text) && still_asked();
        questions << text;
        question_captions << caption;
        QDeadlineTimer deadline(60000);
        while (still_asked() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!still_asked())
            withdrawn << text;
        return false;
    }
    QString Select_Folder(QWidget*, const QString& caption) override {
        folder_prompts << caption;
        return folder;
    }
    void Open_Url(const QUrl& url) override { opened << url; }
};

} // namespace dprobe::test
