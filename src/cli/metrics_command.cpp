/*
 * Collects one reading per enumerated drive and renders them all as Prometheus text, written to
 * standard output or into a file replaced atomically. The WMI inventory is queried once up front
 * and merged into each drive that opens. SMART attributes, the health verdict, the NVMe log and
 * database settings are added only when the SMART read succeeds.
 */
#include "metrics_command.h"

#include "installed_drive_database.h"

#include "atomic_file.h"
#include "health/d_probe.h"
#include "drives/drive_enumeration.h"
#include "exit_codes.h"
#include "report/prometheus_metrics.h"
#include "drives/query_disk.h"

#include <QCoreApplication>
#include <QDateTime>

namespace dprobe {

int Run_Metrics(Cli_Context& context, const QString& output_file) {
    std::vector<DiskStrcture> inventory;
    context.inventory.Query_WMI_Disks(inventory);

    std::vector<Drive_Reading> readings;
    for (const Drive_Entry& entry : context.drives.Enumerate()) {
        Drive_Reading reading;
        reading.disk = Query_Disk(context.drives, entry.path, entry.number);
        reading.disk.Device_Path = entry.path;
        // A drive that fails to open still gets a reading with only its disk fields and timestamp,
        // so it stays in the output.
        reading.opened = reading.disk.Opened == 1;
        if (reading.opened) {
            Merge_Inventory(reading.disk, inventory);
            D_PROBE probe(context.drives);
            if (probe.Read_SMART(entry.path)) {
                reading.smart = probe.SMART_List;
                reading.verdict = probe.Health.verdict.level;
                reading.nvme_health = probe.Health.nvme_log;
                if (const Drive_Database* database = Installed_Drive_Database())
                    reading.settings = database->Settings_For(reading.disk.Model, reading.disk.Firmware);
            }
        }
        // Stamped for every drive, opened or not, after its queries have finished.
        reading.read_at_seconds = QDateTime::currentSecsSinceEpoch();
        readings.push_back(std::move(reading));
    }

    const std::string text = Build_Prometheus_Metrics(readings, SMART_Catalogue());
    if (output_file.isEmpty()) {
        context.out << QString::fromStdString(text);
        return EXIT_DONE;
    }
    // An empty string means the replacement succeeded; anything else is the message printed to
    // stderr.
    const std::string failure = Replace_File_Atomically(output_file.toStdString(), text);
    if (!failure.empty()) {
        context.err << "dprobe: " << QString::fromStdString(failure) << "\n";
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

} // namespace dprobe
