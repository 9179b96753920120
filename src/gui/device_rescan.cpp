/*
 * Has udev announce block devices again and waits for it to finish, so the drive listing that
 * follows sees drives attached or removed since the last look.
 */
#include "device_rescan.h"

#include <QProcess>
#include <QStandardPaths>

void Rescan_System_Devices() {
    const QStringList search_path = {"/usr/bin", "/bin", "/usr/sbin", "/sbin"};
    // Looks on PATH first, then in the usual system folders.
    QString udevadm = QStandardPaths::findExecutable("udevadm");
    if (udevadm.isEmpty())
        udevadm = QStandardPaths::findExecutable("udevadm", search_path);
    if (udevadm.isEmpty())
        return;
    // Arguments go straight to the program: no shell is involved.
    QProcess::execute(udevadm, {"trigger", "--action=change", "--subsystem-match=block"});
    // Waits at most 10 seconds for the queued events.
    QProcess::execute(udevadm, {"settle", "--timeout=10"});
}
