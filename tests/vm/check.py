#!/usr/bin/env python3
"""Assertions over what one VM group left in its results folder.

Every expected value comes from a peer that ran in the same VM (sysfs, hdparm -I,
smartctl) or from the harness's own drive set-up, never from numbers typed in here.
The erase group's disk images are read here, on the host, after the VM has stopped
(with blkid -p and cmp as the peers).

Usage: check.py RESULTS_DIR CHECK     exit 0 passed, 1 failed, 77 skipped
"""

import hashlib
import json
import os
import re
import subprocess
import sys
from pathlib import Path

SKIPPED = 77
EXIT_NO_SMART = 4  # dprobe's "SMART not available"

BUS_OF_ROLE = {
    "sata_hdd": "SATA Drive", "sata_ssd": "SATA Drive", "nvme": "NVMe Drive",
    "usb_bot": "USB Drive", "usb_uas": "USB Drive",
}
DEFAULT_MODEL = "Removable Drive"
DEFAULT_SERIAL = "None"
BLANKS = "".join(chr(code) for code in range(33))  # what trimming removes

# dprobe feature key -> the line hdparm -I prints when the drive reports it.
HDPARM_FEATURE_LINES = {
    "smart": "SMART feature set",
    "lba48": "48-bit Address feature set",
    "read_look_ahead": "Look-ahead",
    "write_cache": "Write cache",
    "dco": "Device Configuration Overlay feature set",
    "security": "Security Mode feature set",
    "aam": "Automatic Acoustic Management feature set",
    "power_management": "Power Management feature set",
    "cfa": "CFA feature set",
    "apm": "Advanced Power Management feature set",
    "hpa": "Host Protected Area feature set",
    "puis": "Power-Up In Standby feature set",
    "nop": "NOP cmd",
    "ncq": "Native Command Queueing (NCQ)",
}
# hdparm prints TRIM only for drives that claim ATA-8 or later (QEMU's claims ATA-7), so
# TRIM is compared with smartctl -i, which reads IDENTIFY word 169 whatever the level.


class Skip(Exception):
    pass


class Results:
    """One group's outputs: NAME.out/.err/.rc files and the harness's own notes."""

    def __init__(self, folder: Path):
        self.folder = folder
        if (folder / "skip_reason").exists():
            raise Skip((folder / "skip_reason").read_text().strip())
        if not (folder / "guest.rc").exists():
            raise Skip(f"the VM group left no results in {folder} (did its boot test run?)")

    def text(self, name: str) -> str:
        path = self.folder / name
        return path.read_text(errors="replace") if path.exists() else ""

    def rc(self, name: str) -> int:
        return int(self.text(f"{name}.rc").strip() or -1)

    def out(self, name: str) -> str:
        return self.text(f"{name}.out")

    def json(self, name: str):
        return json.loads(self.out(name))

    def command(self, name: str) -> str:
        err = self.text(f"{name}.err").strip()
        return f"{name}: exit {self.rc(name)}" + (f", stderr: {err[:300]}" if err else "")

    def inventory(self) -> dict:
        """Disk name -> sysfs facts and the harness role (told apart by size)."""
        role_of_sectors = {}
        for line in self.text("disk_sectors").split("\n"):
            if line.strip():
                role, sectors = line.split()
                role_of_sectors[int(sectors)] = role
        disks = {}
        for line in self.text("inventory.tsv").split("\n"):
            if not line.strip():
                continue
            name, sectors, rotational, removable, sg, model, device = line.split("\t")
            disks[name] = {
                "name": name, "sectors": int(sectors), "rotational": rotational == "1",
                "sg": sg, "sysfs_model": model, "device": device,
                "role": role_of_sectors.get(int(sectors), "other"),
            }
        return disks

    def disks_with_role(self, *roles) -> list:
        found = [d for d in self.inventory().values() if d["role"] in roles]
        return sorted(found, key=lambda d: d["role"])

    def system_identity(self, name: str) -> dict:
        """The system's own inventory texts of a disk (sysfs, read in the guest), trimmed;
        a USB disk without a unit serial number page has its USB device's serial."""
        def read(suffix):
            return self.text(f"sysfs_identity/{name}.{suffix}").strip(BLANKS)
        return {"model": read("model"), "serial": read("serial") or read("usb_serial"),
                "firmware": read("firmware")}

    def require_dprobe(self):
        if "dprobe is not in the image" in self.text("guest.log"):
            raise Skip("dprobe was not built when the VM image was made")


class Checker:
    def __init__(self):
        self.failures = []

    def equal(self, what, actual, expected):
        if actual != expected:
            self.failures.append(f"{what}: dprobe {actual!r}, expected {expected!r}")

    def true(self, what, condition, detail=""):
        if not condition:
            self.failures.append(f"{what}" + (f": {detail}" if detail else ""))


# ---- peers -------------------------------------------------------------------

def hdparm_identity(text: str) -> dict:
    def field(label):
        match = re.search(rf"^\s*{re.escape(label)}:\s*(.*?)\s*$", text, re.M)
        return match.group(1) if match else None

    lba48 = re.search(r"LBA48\s+user addressable sectors:\s*(\d+)", text)
    lba28 = re.search(r"LBA\s+user addressable sectors:\s*(\d+)", text)
    sectors = int((lba48 or lba28).group(1)) if (lba48 or lba28) else None
    features = {}
    for key, line in HDPARM_FEATURE_LINES.items():
        features[key] = re.search(rf"^\s*\*?\s*{re.escape(line)}", text, re.M) is not None
    udma_modes = [int(m) for m in re.findall(r"\*?udma(\d)", text.split("DMA:", 1)[-1].split("\n")[0])]
    supported = re.search(r"^\s*Supported:\s*([\d ]+)", text, re.M)
    ata_levels = [int(v) for v in supported.group(1).split()] if supported else []
    speeds = re.findall(r"Gen(\d) signaling speed", text)
    return {
        "model": field("Model Number"), "serial": field("Serial Number"),
        "firmware": field("Firmware Revision"), "total_sectors": sectors,
        "features": features,
        "udma": f"UDMA Mode {max(udma_modes)}" if udma_modes else None,
        "ata_level": f"ATA/ATPI {max(ata_levels)}" if ata_levels else None,
        "interface": {"1": "SATA 1 (1.5Gb/s)", "2": "SATA 2 (3.0Gb/s)",
                      "3": "SATA 3 (6.0Gb/s)"}.get(max(speeds)) if speeds else None,
        "rotation": field("Nominal Media Rotation Rate"),
    }


def smartctl_rows(report: dict) -> list:
    return report.get("ata_smart_attributes", {}).get("table", [])


# ---- checks of the drives group ----------------------------------------------

def check_list(results: Results, c: Checker):
    """Every emulated drive once, with its kind, bus and size; SATA identity from IDENTIFY."""
    results.require_dprobe()
    c.equal("dprobe list exit code", results.rc("list"), 0)
    entries = results.json("list")
    disks = results.inventory()
    by_path = {entry["path"]: entry for entry in entries}
    c.equal("drive paths listed", sorted(by_path), sorted(f"/dev/{name}" for name in disks))
    c.equal("drive numbers", sorted(e["number"] for e in entries), list(range(len(entries))))
    identities = {}
    for line in results.text("sata_identity").split("\n"):
        if line.strip():
            role, model, serial, firmware = line.split("\t")
            identities[role] = (model, serial, firmware)
    for name, disk in disks.items():
        entry = by_path.get(f"/dev/{name}")
        if entry is None:
            continue
        role = disk["role"]
        c.equal(f"{name} ({role}) total_sectors vs sysfs", entry["total_sectors"], disk["sectors"])
        c.equal(f"{name} ({role}) capacity_gb", entry["capacity_gb"], disk["sectors"] * 512 // 10**9)
        c.equal(f"{name} ({role}) bus_type", entry["bus_type"], BUS_OF_ROLE.get(role))
        if role.startswith("usb"):
            expected_kind = "USB"
        else:
            expected_kind = "HDD" if disk["rotational"] else "SSD"
        c.equal(f"{name} ({role}) kind vs sysfs rotational", entry["kind"], expected_kind)
        if role in identities:
            hdparm = hdparm_identity(results.out(f"hdparm_{name}"))
            c.equal(f"{name} model vs hdparm", entry["model"], hdparm["model"])
            c.equal(f"{name} serial vs hdparm", entry["serial"], hdparm["serial"])
            c.equal(f"{name} firmware vs hdparm", entry["firmware"], hdparm["firmware"])
            c.equal(f"{name} model vs QEMU's model=", entry["model"], identities[role][0])
            c.true(f"{name} model longer than the 16 characters sysfs keeps",
                   len(entry["model"]) > 16 and entry["model"].startswith(disk["sysfs_model"]),
                   f"{entry['model']!r} / sysfs {disk['sysfs_model']!r}")
        elif role in ("usb_bot", "usb_uas", "nvme"):
            compare_inventory(c, f"{name} ({role})", entry, results.system_identity(name))
    hdd = [d for d in disks.values() if d["role"] == "sata_hdd"]
    if hdd:
        entry = by_path.get(f"/dev/{hdd[0]['name']}", {})
        partitions = entry.get("partitions", [])
        sysfs_parts = sorted(p for p in results.text(f"partitions_{hdd[0]['name']}.tsv").split("\n") if p.strip())
        listed = sorted(f"{p['name']}\t{p['start_sector']}\t{p['sectors']}" for p in partitions)
        c.true("the VM's kernel found the HDD's partition", sysfs_parts)
        c.equal("HDD partitions vs sysfs", listed, sysfs_parts)


def compare_inventory(c: Checker, label: str, shown: dict, system: dict):
    """A drive that answers no IDENTIFY shows what the system's inventory knows of it,
    or the defaults when the inventory knows nothing."""
    if not system["model"]:
        c.equal(f"{label} model default", shown["model"], DEFAULT_MODEL)
        c.equal(f"{label} serial default", shown["serial"], DEFAULT_SERIAL)
        return
    for key in ("model", "serial", "firmware"):
        c.equal(f"{label} {key} vs the system's inventory (sysfs)", shown[key], system[key])


def compare_identify(c: Checker, label: str, info: dict, hdparm: dict, smartctl: dict, compare_size=True):
    for key in ("model", "serial", "firmware", "udma", "ata_level", "interface"):
        c.equal(f"{label} {key} vs hdparm -I", info.get(key), hdparm[key])
    if compare_size:
        c.equal(f"{label} total_sectors vs hdparm -I", info.get("total_sectors"), hdparm["total_sectors"])
    features = info.get("features", {})
    c.equal(f"{label} feature keys", sorted(features), sorted([*HDPARM_FEATURE_LINES, "trim"]))
    for key, expected in hdparm["features"].items():
        c.equal(f"{label} feature {key} vs hdparm -I", features.get(key), expected)
    c.equal(f"{label} feature trim vs smartctl -i", features.get("trim"),
            smartctl.get("trim", {}).get("supported", False))


def compare_smart(c: Checker, label: str, smart: dict, smartctl: dict):
    rows = smartctl_rows(smartctl)
    c.true(f"{label}: smartctl read an attribute table", rows, "empty table")
    attributes = smart.get("attributes", [])
    c.equal(f"{label} attribute ids in slot order vs smartctl",
            [a["id"] for a in attributes], [r["id"] for r in rows])
    for attribute, row in zip(attributes, rows):
        where = f"{label} attribute {row['id']}"
        c.equal(f"{where} current", attribute["current"], row["value"])
        c.equal(f"{where} worst", attribute["worst"], row["worst"])
        c.equal(f"{where} threshold", attribute["threshold"], row["thresh"])
        c.equal(f"{where} raw", attribute["raw"], row["raw"]["value"])
        c.equal(f"{where} status", attribute["status"] == "Failed", row["when_failed"] == "now")
        c.equal(f"{where} failed_in_past", attribute["failed_in_past"], row["when_failed"] in ("now", "past"))
    hours = smartctl.get("power_on_time", {}).get("hours")
    c.equal(f"{label} power_on_hours vs smartctl", smart.get("power_on_hours"), hours)


def check_sata_identity(results: Results, c: Checker):
    """info --json against hdparm -I (and smartctl -i) on both AHCI disks."""
    results.require_dprobe()
    for disk in results.disks_with_role("sata_hdd", "sata_ssd"):
        name = disk["name"]
        c.equal(f"{name} info exit code ({results.command('info_' + name)})", results.rc(f"info_{name}"), 0)
        c.equal(f"hdparm -I {name} exit code", results.rc(f"hdparm_{name}"), 0)
        info = results.json(f"info_{name}")
        hdparm = hdparm_identity(results.out(f"hdparm_{name}"))
        smartctl = results.json(f"smartctl_{name}")
        compare_identify(c, name, info, hdparm, smartctl)
        c.equal(f"{name} model vs smartctl -i", info["model"], smartctl.get("model_name"))
        c.equal(f"{name} serial vs smartctl -i", info["serial"], smartctl.get("serial_number"))
        c.equal(f"{name} firmware vs smartctl -i", info["firmware"], smartctl.get("firmware_version"))
        rotation = smartctl.get("rotation_rate")
        c.equal(f"{name} rotation_rate vs smartctl -i", info["rotation_rate"],
                1 if rotation == 0 else rotation)
        c.equal(f"{name} kind", info["kind"], "SSD" if rotation == 0 else "HDD")
        c.equal(f"{name} bus_type", info["bus_type"], "SATA Drive")
        c.equal(f"{name} bytes_per_sector", info["geometry"]["bytes_per_sector"],
                smartctl.get("logical_block_size"))
        check_dump(results, c, name)
        check_layer_identify(results, c, name, hdparm["model"])


def hdparm_words(text: str) -> list:
    """The 256 IDENTIFY words of hdparm --Istdout (hex, eight a line)."""
    return [int(word, 16) for word in re.findall(r"\b[0-9a-f]{4}\b", text)]


def check_dump(results: Results, c: Checker, name: str):
    """dump saves the blocks, the SMART status and the logs QEMU's disk keeps; its IDENTIFY is
    word for word what hdparm read."""
    c.equal(f"{name} dump exit code ({results.command('dump_' + name)})", results.rc(f"dump_{name}"), 0)
    c.equal(f"{name} dump files", sorted(results.text(f"dump_{name}.files").split()),
            ["error_log.bin", "identify.bin", "selftest_log.bin", "smart_data.bin", "smart_status",
             "smart_thresholds.bin"])
    dumped = results.folder / f"dump_{name}" / "identify.bin"
    if dumped.exists():
        raw = dumped.read_bytes()
        words = [raw[i] | raw[i + 1] << 8 for i in range(0, len(raw), 2)]
        peer = hdparm_words(results.out(f"identify_words_{name}"))
        c.equal(f"{name} identify.bin has 256 words", len(words), 256)
        differing = [i for i, (mine, theirs) in enumerate(zip(words, peer)) if mine != theirs]
        c.true(f"{name} identify.bin vs hdparm --Istdout", len(peer) == 256 and not differing,
               f"{len(peer)} peer words, differing words {differing[:10]}")


def check_layer_identify(results: Results, c: Checker, node: str, model: str):
    if "layer probe is not in the image" in results.text("guest.log"):
        return
    c.equal(f"{node} IDENTIFY through the layer ({results.command('identify_' + node)})",
            results.out(f"identify_{node}").strip(), f"ok {model}")


def check_sata_smart(results: Results, c: Checker):
    """smart --json against smartctl -A on both AHCI disks."""
    results.require_dprobe()
    for disk in results.disks_with_role("sata_hdd", "sata_ssd"):
        name = disk["name"]
        c.equal(f"{name} smart exit code ({results.command('smart_' + name)})", results.rc(f"smart_{name}"), 0)
        c.equal(f"smartctl {name} exit code", results.rc(f"smartctl_{name}"), 0)
        compare_smart(c, name, results.json(f"smart_{name}"), results.json(f"smartctl_{name}"))


def check_sata_sg(results: Results, c: Checker):
    """The same identity and SMART through the SCSI generic node of each AHCI disk."""
    results.require_dprobe()
    for disk in results.disks_with_role("sata_hdd", "sata_ssd"):
        sg = disk["sg"]
        c.true(f"{disk['name']} has a SCSI generic node", sg)
        if not sg:
            continue
        c.equal(f"{sg} info exit code ({results.command('info_' + sg)})", results.rc(f"info_{sg}"), 0)
        c.equal(f"{sg} smart exit code ({results.command('smart_' + sg)})", results.rc(f"smart_{sg}"), 0)
        hdparm = hdparm_identity(results.out(f"hdparm_{sg}"))
        check_layer_identify(results, c, sg, hdparm["model"])
        if results.rc(f"info_{sg}") == 0:
            compare_identify(c, sg, results.json(f"info_{sg}"), hdparm,
                             results.json(f"smartctl_{sg}"), compare_size=False)
        if results.rc(f"smart_{sg}") == 0:
            compare_smart(c, sg, results.json(f"smart_{sg}"), results.json(f"smartctl_{sg}"))


def check_no_ata(results: Results, c: Checker, roles, label):
    for disk in results.disks_with_role(*roles):
        name, role = disk["name"], disk["role"]
        # The peer shows that the drive really answers no ATA command here.
        peer = results.json(f"smartctl_{name}")
        c.true(f"{name} ({role}): smartctl -d sat also fails", results.rc(f"smartctl_{name}") != 0
               and not smartctl_rows(peer), f"smartctl exit {results.rc(f'smartctl_{name}')}")
        c.equal(f"{name} ({role}) info exit code ({results.command('info_' + name)})",
                results.rc(f"info_{name}"), 0)
        if results.rc(f"info_{name}") == 0:
            info = results.json(f"info_{name}")
            compare_inventory(c, f"{name} ({role})", info, results.system_identity(name))
            c.equal(f"{name} ({role}) bus_type", info["bus_type"], BUS_OF_ROLE[role])
            c.equal(f"{name} ({role}) total_sectors vs sysfs", info["total_sectors"], disk["sectors"])
            # An NVMe drive has no ATA feature list at all (null) and names its interface by its PCIe link.
            c.equal(f"{name} ({role}) no features without IDENTIFY",
                    [k for k, v in (info["features"] or {}).items() if v], [])
            for key in ("udma", "ata_level") + (() if role == "nvme" else ("interface",)):
                c.equal(f"{name} ({role}) {key} without IDENTIFY", info[key], None)
        sg = disk["sg"]
        if role == "nvme":
            # Health comes from the NVMe health log instead (checked against the peers in the health group).
            c.equal(f"{name} ({role}) smart exit code ({results.command('smart_' + name)})",
                    results.rc(f"smart_{name}"), 0)
            if results.rc(f"smart_{name}") == 0:
                smart = results.json(f"smart_{name}")
                c.equal(f"{name} ({role}) no attribute rows", smart["attributes"], [])
                c.true(f"{name} ({role}) nvme_health present", "critical_warning" in smart.get("nvme_health", {}))
            c.true(f"{name} ({role}) dump saves the health log ({results.command('dump_' + name)})",
                   "nvme_health.bin" in results.text(f"dump_{name}.files").split())
        else:
            smart_rc = results.rc(f"smart_{name}")
            c.equal(f"{name} ({role}) smart exit code ({results.command('smart_' + name)})",
                    smart_rc, EXIT_NO_SMART)
            stdout = results.out(f"smart_{name}").strip()
            c.true(f"{name} ({role}) smart prints no rows", not stdout or '"id"' not in stdout, stdout[:200])
            c.true(f"{name} ({role}) smart says why on stderr", results.text(f"smart_{name}.err").strip())
            if sg:
                c.equal(f"{sg} ({role}) smart exit code ({results.command('smart_' + sg)})",
                        results.rc(f"smart_{sg}"), EXIT_NO_SMART)
            c.true(f"{name} ({role}) dump fails ({results.command('dump_' + name)})",
                   results.rc(f"dump_{name}") not in (0, -1))
            c.equal(f"{name} ({role}) dump leaves no block files", results.text(f"dump_{name}.files").split(), [])
        check_identify_refused(results, c, name, role)
        if sg:
            check_identify_refused(results, c, sg, role)


def check_identify_refused(results: Results, c: Checker, node: str, role: str):
    """IDENTIFY sent through the layer itself comes back as a clean failure value."""
    if "layer probe is not in the image" in results.text("guest.log"):
        return
    answer = results.out(f"identify_{node}").strip()
    c.equal(f"{node} ({role}) layer IDENTIFY exit code ({results.command('identify_' + node)}; {answer})",
            results.rc(f"identify_{node}"), 1)
    c.true(f"{node} ({role}) layer IDENTIFY says why", answer.startswith("failed "), answer)


def check_usb(results: Results, c: Checker):
    """USB mass storage (BOT and UAS): no ATA pass-through, defaults, SMART not available."""
    results.require_dprobe()
    usb = results.disks_with_role("usb_bot", "usb_uas")
    c.equal("USB disks present", [d["role"] for d in usb], ["usb_bot", "usb_uas"])
    check_no_ata(results, c, ("usb_bot", "usb_uas"), "USB")


def check_nvme(results: Results, c: Checker):
    """NVMe: right kind and bus, no ATA pass-through, health from the NVMe health log."""
    results.require_dprobe()
    nvme = results.disks_with_role("nvme")
    c.equal("NVMe disks present", len(nvme), 1)
    check_no_ata(results, c, ("nvme",), "NVMe")
    for disk in nvme:
        name = disk["name"]
        if results.rc(f"info_{name}") == 0:
            c.equal(f"{name} kind vs sysfs rotational", results.json(f"info_{name}")["kind"],
                    "HDD" if disk["rotational"] else "SSD")
        # The kernel's NVMe driver has no SG_IO: the layer offers no ATA channel there (or the
        # kernel refuses with an errno), never a sense from a drive.
        answer = results.out(f"identify_{name}").split()
        if len(answer) > 1 and answer[0] == "failed":
            text = " ".join(answer)
            c.true(f"{name} layer IDENTIFY refused without a sense",
                   answer[1] != "none" or (answer[2:5] == ["0", "0", "0:"] and "not supported" in text), text)


# ---- checks of the faults group ----------------------------------------------

def read_map(text: str) -> list:
    """Lines 'start_sector sectors outcome milliseconds' (outcome: ok or an errno name)."""
    rows = []
    for line in text.split("\n"):
        parts = line.split()
        if len(parts) == 4:
            rows.append((int(parts[0]), int(parts[1]), parts[2], int(parts[3])))
    return rows


def ranges(text: str) -> list:
    """'start+length,...' -> [(start, length)]."""
    return [tuple(int(v) for v in item.split("+")) for item in text.split(",") if item]


def slow_ranges(text: str) -> list:
    """'start+length@ms,...' -> [(start, length, ms)]."""
    spans = []
    for item in filter(None, text.split(",")):
        span, ms = item.split("@")
        spans.append((*(int(v) for v in span.split("+")), int(ms)))
    return spans


def overlaps(start, sectors, spans) -> bool:
    return any(a < start + sectors and start < a + n for a, n, *_ in spans)


def injected_delay(start, sectors, slow_spans) -> int:
    """The delay a read of these sectors was given: the largest of the spans it touches."""
    return max((ms for a, n, ms in slow_spans if a < start + sectors and start < a + n), default=0)


def check_fault_map(results: Results, c: Checker, source: str):
    """Each target's reads fail exactly on the injected sectors and are slow exactly in
    the delayed range; source 'peer' is dd iflag=direct, 'layer' the platform reader."""
    plan = [line.split("\t") for line in results.text("fault_plan").split("\n") if line.strip()]
    c.equal("fault targets set up by the guest", sorted(p[0] for p in plan),
            sorted(["sata_hdd", "nvme", "usb_bot", "device_mapper", "scsi_debug"]))
    for target, device, first, count, block, bad, slow in plan:
        count, block = int(count), int(block)
        bad_spans, slow_spans = ranges(bad), slow_ranges(slow)
        name = f"{source}_{target}"
        rows = read_map(results.text(f"{name}.map"))
        if source == "layer":
            c.equal(f"{name} ({device}) blocks read ({results.command(name)})", len(rows), count // block)
        else:
            starts = {row[0] for row in rows}
            missing = [s for a, n, *_ in bad_spans + slow_spans
                       for s in range(a // block * block, a + n, block) if s not in starts]
            c.true(f"{name} ({device}) read every injected block ({results.command(name)})",
                   rows and not missing, f"missing {missing}")
        good_ms = []
        for start, sectors, outcome, ms in rows:
            expect_bad = overlaps(start, sectors, bad_spans)
            c.equal(f"{name} block at sector {start} failed ({outcome})", outcome != "ok", expect_bad)
            delay = injected_delay(start, sectors, slow_spans)
            if delay:
                # dm-delay holds each request for the full delay: nothing can be quicker.
                c.true(f"{name} block at sector {start} takes the injected {delay} ms",
                       ms >= delay * 0.9, f"{ms} ms")
            elif not expect_bad:
                good_ms.append(ms)
        if slow_spans and good_ms:
            shortest = min(ms for *_, ms in slow_spans)
            c.true(f"{name}: reads outside the delayed ranges stay under {shortest} ms",
                   max(good_ms) < shortest, f"slowest {max(good_ms)} ms")


def check_peer_faults(results: Results, c: Checker):
    check_fault_map(results, c, "peer")


def check_layer_reads(results: Results, c: Checker):
    if "layer probe is not in the image" in results.text("guest.log"):
        raise Skip("the platform layer probe (vm_layer_probe) was not built")
    check_fault_map(results, c, "layer")


# ---- dprobe scan over the same faults ------------------------------------------

EXIT_BAD_BLOCKS = 5   # dprobe scan: the range was read and some blocks were not
EXIT_DRIVE_LOST = 1   # dprobe scan: the drive went away during the scan
CLASS_LIMITS_MS = (5, 20, 50, 150, 500)  # upper bounds of the classes 0-4; class 5 is the rest
BAD_CLASS = 6
# A read nobody delayed takes up to ~50 ms under emulation: somewhere in classes 0-3.
UNDELAYED_CLASSES = range(0, 4)


def latency_class(ms: int) -> int:
    return next((i for i, limit in enumerate(CLASS_LIMITS_MS) if ms < limit), len(CLASS_LIMITS_MS))


def expected_scan(first: int, end: int, block: int, bad_spans, slow_spans) -> dict:
    """What a scan of first..end must report for the injected faults: the bad and slow
    block lists, the blocks of each class the delays put them in, and the undelayed rest."""
    expected = {"blocks": (end - first) // block, "bad_blocks": [], "slow_blocks": [],
                "delayed_classes": {}, "undelayed": 0}
    for start in range(first, first + expected["blocks"] * block, block):
        delay = injected_delay(start, block, slow_spans)
        if overlaps(start, block, bad_spans):
            expected["bad_blocks"].append(start)
        elif delay:
            cls = latency_class(delay)
            expected["delayed_classes"][cls] = expected["delayed_classes"].get(cls, 0) + 1
            if delay >= CLASS_LIMITS_MS[-1]:
                expected["slow_blocks"].append(start)
        else:
            expected["undelayed"] += 1
    tail = first + expected["blocks"] * block
    if tail < end and overlaps(tail, end - tail, bad_spans):
        expected["bad_blocks"].append(tail)
    return expected


def check_scan_faults(results: Results, c: Checker):
    """dprobe scan over each fault window: exactly the injected blocks are BAD, the delayed
    ones sit in the class of their delay and are listed when 500 ms or more."""
    results.require_dprobe()
    plan = [line.split("\t") for line in results.text("fault_plan").split("\n") if line.strip()]
    c.true("fault targets set up by the guest", plan)
    for target, device, first, count, block, bad, slow in plan:
        first, count, block = int(first), int(count), int(block)
        name = f"scan_{target}"
        expected = expected_scan(first, first + count, block, ranges(bad), slow_ranges(slow))
        c.equal(f"{name} ({device}) exit code ({results.command(name)})", results.rc(name), EXIT_BAD_BLOCKS)
        if results.rc(name) not in (0, EXIT_BAD_BLOCKS):
            continue
        scan = results.json(name)
        counts = scan["class_counts"]
        c.equal(f"{name} completed", scan["completed"], True)
        c.equal(f"{name} range", (scan["start_sector"], scan["end_sector"], scan["block_sectors"]),
                (first, first + count, block))
        c.equal(f"{name} blocks read", scan["blocks_read"], expected["blocks"])
        c.equal(f"{name} bad_blocks", scan["bad_blocks"], expected["bad_blocks"])
        c.equal(f"{name} BAD count", counts[BAD_CLASS], len(expected["bad_blocks"]))
        c.equal(f"{name} slow_blocks", scan["slow_blocks"], expected["slow_blocks"])
        for cls in (4, 5):
            c.equal(f"{name} blocks in class {cls}", counts[cls], expected["delayed_classes"].get(cls, 0))
        c.equal(f"{name} undelayed blocks in classes 0-3 (counts {counts})",
                sum(counts[i] for i in UNDELAYED_CLASSES), expected["undelayed"])


def check_scan_sectors(results: Results, c: Checker):
    """After the pass each BAD block is read again sector by sector: exactly the injected
    sectors are listed, and every BAD block has the cause its bus reports."""
    results.require_dprobe()
    plan = [line.split("\t") for line in results.text("fault_plan").split("\n") if line.strip()]
    c.true("fault targets set up by the guest", plan)
    for target, device, first, count, block, bad, slow in plan:
        first, count = int(first), int(count)
        name = f"scan_{target}"
        if results.rc(name) not in (0, EXIT_BAD_BLOCKS):
            c.true(f"{name} ran", False, results.text(f"{name}.err")[:300])
            continue
        scan = results.json(name)
        injected = sorted(s for start, length in ranges(bad) for s in range(start, start + length)
                          if first <= s < first + count)
        c.equal(f"{name} ({device}) bad_sectors", scan["bad_sectors"], injected)
        c.equal(f"{name} bad_sectors_complete", scan["bad_sectors_complete"], True)
        causes = {entry["cause"] for entry in scan["bad_block_causes"]}
        c.equal(f"{name} cause of every BAD block ({scan['bad_block_causes']})", causes,
                {EXPECTED_CAUSE[target]} if injected else set())


# What each emulated bus reports for an injected read error: QEMU's AHCI aborts the command
# (ATA ABRT) and its SCSI disks answer ABORTED COMMAND; NVMe and device-mapper fail the
# read with an I/O error; scsi_debug reports MEDIUM ERROR.
EXPECTED_CAUSE = {"sata_hdd": "interface_error", "usb_bot": "interface_error", "nvme": "medium_error",
                  "device_mapper": "medium_error", "scsi_debug": "medium_error"}


def check_scan_unanswered(results: Results, c: Checker):
    """Reads with a time limit: a medium error names its sector, reads left unanswered cost
    the limit and are BAD by timeout, and a drive that stops answering ends the scan as one
    that went away."""
    results.require_dprobe()
    fields = results.text("hang_plan").strip().split("\t")
    if len(fields) != 4:
        c.true("the guest set up the unanswered-reads scans", False, results.text("guest.log")[-500:])
        return
    device, bad_sector, block, limit = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    bad_block = bad_sector // block * block

    c.equal(f"medium error scan of {device}: exit code", results.rc("scan_medium"), EXIT_BAD_BLOCKS)
    scan = results.json("scan_medium")
    c.equal("medium error scan: BAD blocks", scan["bad_blocks"], [bad_block])
    c.equal("medium error scan: exact sector", scan["bad_sectors"], [bad_sector])
    causes = scan["bad_block_causes"]
    c.equal("medium error scan: cause", [entry["cause"] for entry in causes], ["medium_error"])
    c.true("medium error scan: the drive named a sector", causes and causes[0]["medium_sector"] is not None, causes)

    c.equal("unanswered reads: exit code", results.rc("scan_unanswered"), EXIT_BAD_BLOCKS)
    scan = results.json("scan_unanswered")
    causes = [entry["cause"] for entry in scan["bad_block_causes"]]
    c.equal("unanswered reads: the scan ran to the end", scan["completed"], True)
    c.true("unanswered reads: some blocks BAD by timeout", "timeout" in causes, causes)
    c.true("unanswered reads: only timeouts and the bad sector", set(causes) <= {"timeout", "medium_error"}, causes)
    c.true("unanswered reads: most blocks read", len(causes) < scan["blocks_read"] // 4, causes)
    bound = 60 + (len(causes) + 1) * (limit + 30) * 4
    c.true(f"unanswered reads: bounded time ({scan['elapsed_seconds']:.0f} s < {bound} s)",
           scan["elapsed_seconds"] < bound)

    c.equal("silent drive: exit code", results.rc("scan_silent"), EXIT_DRIVE_LOST)
    c.true("silent drive: the scan says so", "응답하지 않습니다" in results.text("scan_silent.err"),
           results.text("scan_silent.err")[:300])
    scan = results.json("scan_silent")
    c.equal("silent drive: not completed", scan["completed"], False)
    c.true("silent drive: at most two blocks BAD before it was given up",
           scan["class_counts"][BAD_CLASS] <= 2, scan["class_counts"])
    c.true(f"silent drive: given up in bounded time ({scan['elapsed_seconds']:.0f} s)",
           scan["elapsed_seconds"] < 3 * (limit + 60))


def check_scan_removal(results: Results, c: Checker):
    """A drive deleted during a scan ends the scan with exit 1 and a message; the blocks
    it never reached are not counted as BAD."""
    results.require_dprobe()
    fields = results.text("removal_plan").strip().split("\t")
    if len(fields) != 5:
        c.true("the guest set up the removal scan", False, results.text("guest.log")[-500:])
        return
    device, sectors, block, bad, deleted = fields
    sectors, block = int(sectors), int(block)
    c.equal(f"deleting {device}'s SCSI device (exit code)", int(deleted), 0)
    c.equal(f"scan of {device} removed under it: exit code ({results.command('scan_removed')})",
            results.rc("scan_removed"), EXIT_DRIVE_LOST)
    c.true("the scan says the drive went away", "분리되었거나" in results.text("scan_removed.err"),
           results.text("scan_removed.err")[:300])
    scan = results.json("scan_removed")
    reached = scan["start_sector"] + scan["blocks_read"] * block
    c.equal("removed scan completed", scan["completed"], False)
    c.true("the scan read blocks before the removal", 0 < scan["blocks_read"] < sectors // block,
           f"{scan['blocks_read']} of {sectors // block} blocks")
    injected = expected_scan(scan["start_sector"], reached, block, ranges(bad), [])["bad_blocks"]
    c.equal("BAD blocks of the removed scan are the injected ones it reached", scan["bad_blocks"], injected)
    c.equal("BAD count of the removed scan", scan["class_counts"][BAD_CLASS], len(injected))


def check_batch_removal(results: Results, c: Checker):
    """A drive deleted during a batch scan of two ends its own job (exit 1, drive lost); the
    other drive's scan reads to its end, and the batch's exit code is the removed drive's."""
    results.require_dprobe()
    fields = results.text("batch_removal_plan").strip().split("\t")
    if len(fields) != 5:
        c.true("the guest set up the batch removal scan", False, results.text("guest.log")[-500:])
        return
    removed, kept, sectors, block, deleted = fields
    blocks = int(sectors) // int(block)
    c.equal(f"deleting {removed}'s SCSI device (exit code)", int(deleted), 0)
    c.equal(f"batch scan: exit code ({results.command('batch_removed')})", results.rc("batch_removed"),
            EXIT_DRIVE_LOST)
    batch = results.json("batch_removed")
    c.equal("batch scan: one result per drive, in order", [drive["path"] for drive in batch["drives"]],
            [removed, kept])
    c.equal("batch scan: summary exit code", batch["summary"]["exit_code"], EXIT_DRIVE_LOST)
    lost, other = batch["drives"]
    c.equal("removed drive: exit code", lost["exit_code"], EXIT_DRIVE_LOST)
    c.equal("removed drive: drive lost", lost["drive_lost"], True)
    c.equal("removed drive: not completed", lost["completed"], False)
    c.true("removed drive: blocks read before the removal", 0 < lost["blocks_read"] < blocks,
           f"{lost['blocks_read']} of {blocks} blocks")
    c.equal("kept drive: exit code", other["exit_code"], 0)
    c.equal("kept drive: completed", other["completed"], True)
    c.equal("kept drive: drive not lost", other["drive_lost"], False)
    c.equal("kept drive: every block read", other["blocks_read"], blocks)
    c.equal("kept drive: no BAD block", other["bad_blocks"], [])


# ---- the erase group: answers in the VM, disk images on the host --------------

EXIT_REFUSED = 6  # dprobe erase: system disk, disk in use or wrong confirmation
MIB = 1 << 20
ERASE_BLOCK_BYTES = 65536
MBR_DISK_SIGNATURE = 9999
IN_USE_TEXT = "사용 중인"


def empty_mbr(signature: int) -> bytes:
    """The first sector a quick erase leaves: no boot code, no partition, the signature."""
    sector = bytearray(512)
    sector[440:444] = signature.to_bytes(4, "little")
    sector[510:512] = b"\x55\xaa"
    return bytes(sector)


def erase_disk(results: Results, role: str) -> dict:
    """A disk of the erase group: its image on the host with the digests taken before the
    boot, the guest's name for it, and the partitions the guest's kernel listed."""
    for line in results.text("host_images").split("\n"):
        fields = line.split("\t")
        if fields[0] == role and len(fields) == 5:
            break
    else:
        raise Skip(f"the harness recorded no image for {role}")
    names = dict(line.split("\t") for line in results.text("erase_targets").split("\n") if "\t" in line)
    def partitions(when):
        return sorted(p for p in results.text(f"partitions_{when}_{role}.tsv").split("\n") if p.strip())
    return {"role": role, "image": Path(fields[1]), "bytes": int(fields[2]), "sha256": fields[3],
            "middle_sha256": fields[4], "name": names.get(role, ""),
            "before": partitions("before"), "after": partitions("after")}


def first_nonzero(data: bytes, base: int = 0):
    stripped = data.lstrip(b"\0")
    return None if not stripped else base + len(data) - len(stripped)


def blkid_probe(image: Path) -> tuple:
    """What blkid -p (low-level probing, no cache) finds on the whole image, DEVNAME left out."""
    done = subprocess.run(["blkid", "-p", "-o", "export", str(image)], capture_output=True, text=True)
    found = dict(line.split("=", 1) for line in done.stdout.split("\n") if "=" in line)
    found.pop("DEVNAME", None)
    return done.returncode, found


def check_erase_answer(results: Results, c: Checker, name: str, method: str, disk: dict):
    c.equal(f"{name} on /dev/{disk['name']} exit code ({results.command(name)})", results.rc(name), 0)
    answer = results.json(name)
    c.equal(f"{name} method", answer["method"], method)
    c.equal(f"{name} completed", answer["completed"], True)
    c.equal(f"{name} refused", answer["refused"], None)
    c.equal(f"{name} blocks_failed", answer["blocks_failed"], 0)
    c.true(f"the guest's kernel found the host's two GPT partitions on {disk['name']}",
           len(disk["before"]) == 2, f"{disk['before']}")
    c.equal(f"partitions the guest's kernel lists after {name}", disk["after"], [])
    return answer


def check_erase_quick(results: Results, c: Checker):
    """A quick erase leaves the empty MBR with signature 9999 and zeroed first and last MiB,
    nothing blkid can find beside that table, and the rest of the disk as it was."""
    results.require_dprobe()
    disk = erase_disk(results, "erase_quick")
    answer = check_erase_answer(results, c, "erase_quick", "quick", disk)
    c.equal("erase_quick verify", answer["verify"], None)
    image, size = disk["image"], disk["bytes"]
    with image.open("rb") as file:
        head = file.read(MIB)
        file.seek(size - MIB)
        tail = file.read(MIB)
        file.seek(MIB)
        middle = hashlib.sha256(file.read(size - 2 * MIB)).hexdigest()
    expected = empty_mbr(MBR_DISK_SIGNATURE)
    differing = [f"{i}: {head[i]:02x} not {expected[i]:02x}" for i in range(512) if head[i] != expected[i]]
    c.true(f"{image.name} sector 0 is the empty MBR with signature {MBR_DISK_SIGNATURE}", not differing,
           f"{len(differing)} bytes differ, {differing[:8]}")
    c.equal(f"{image.name} first non-zero byte in the first MiB after sector 0", first_nonzero(head[512:], 512), None)
    c.equal(f"{image.name} first non-zero byte in the last MiB", first_nonzero(tail, size - MIB), None)
    c.true(f"{image.name} between its first and last MiB: unchanged", middle == disk["middle_sha256"],
           "a quick erase wrote outside the first and last MiB")
    status, found = blkid_probe(image)
    c.true(f"blkid -p {image.name} finds only the empty dos table {MBR_DISK_SIGNATURE:08x}",
           found == {"PTTYPE": "dos", "PTUUID": f"{MBR_DISK_SIGNATURE:08x}"}, f"exit {status}, found {found}")


def check_erase_full(results: Results, c: Checker):
    """A full erase with read-back: every block and the tail written, the read-back clean,
    and every byte of the image zero (cmp against /dev/zero)."""
    results.require_dprobe()
    disk = erase_disk(results, "erase_full")
    answer = check_erase_answer(results, c, "erase_full", "full", disk)
    size = disk["bytes"]
    c.true("the full erase's disk has a tail shorter than a block", size % ERASE_BLOCK_BYTES, str(size))
    c.equal("erase_full blocks_written (whole blocks and the tail)", answer["blocks_written"],
            -(-size // ERASE_BLOCK_BYTES))
    clean_read_back = {"completed": True, "sectors_checked": size // 512, "sectors_nonzero": 0,
                       "sectors_unreadable": 0, "blocks_nonzero": 0, "blocks_unreadable": 0,
                       "nonzero_blocks": [], "unreadable_blocks": [], "unreadable_sectors": []}
    c.equal("erase_full verify", answer["verify"], clean_read_back)
    done = subprocess.run(["cmp", "-n", str(size), str(disk["image"]), "/dev/zero"],
                          capture_output=True, text=True)
    c.true(f"cmp -n {size} {disk['image'].name} /dev/zero (exit {done.returncode})", done.returncode == 0,
           (done.stdout + done.stderr).strip())
    check_erase_certificate(results, c, disk, answer, clean_read_back)


def smartctl_raw(report: dict, attribute_id: int):
    """The raw value smartctl gives an attribute, None when the table has no such row."""
    for row in smartctl_rows(report):
        if row.get("id") == attribute_id:
            return row.get("raw", {}).get("value")
    return None


def check_erase_certificate(results: Results, c: Checker, disk: dict, answer: dict, clean_read_back: dict):
    """The report of the full erase: a UTF-16LE text and a JSON certificate in the folder
    given, naming the disk by the serial QEMU was given and the SMART counters as smartctl
    read them before and after, and the standard a clean, verified overwrite meets."""
    folder = results.folder / "erase_full_report"
    files = sorted(path.name for path in folder.iterdir()) if folder.is_dir() else []
    c.equal("erase_full report_files", sorted(Path(p).name for p in answer.get("report_files", [])), files)
    certificates = [name for name in files if name.endswith("_ERASE_Report.json")]
    texts = [name for name in files if name.endswith("_ERASE_Report.txt")]
    c.true("erase_full wrote one certificate and one text report", len(certificates) == 1 and len(texts) == 1,
           f"{files}")
    if len(certificates) != 1 or len(texts) != 1:
        return
    serial = dict((line.split("\t")[0], line.split("\t")[2]) for line in results.text("erase_disks").split("\n")
                  if line.count("\t") == 2)["erase_full"]
    certificate = json.loads((folder / certificates[0]).read_text())
    c.equal("certificate drive serial", certificate["drive"]["serial"], serial)
    c.equal("certificate drive size_bytes", certificate["drive"]["size_bytes"], disk["bytes"])
    c.equal("certificate method", certificate["method"], "full")
    c.equal("certificate result", certificate["result"], "completed")
    c.equal("certificate verification", certificate["verification"], clean_read_back)
    c.equal("certificate standard", certificate["standard"], "NIST SP 800-88 Rev. 2 / IEEE 2883-2022 Clear")
    c.equal("certificate sanitization", certificate["sanitization"], "clear")
    c.equal("certificate technique", certificate["technique"], "host-overwrite-zeros")
    for when in ("before", "after"):
        name = f"smartctl_{when}_full"
        c.equal(f"{name} exit code ({results.command(name)})", results.rc(name) & 0x7, 0)
        smartctl = results.json(name)
        counters = certificate["smart"][when] or {}
        for key, attribute_id in (("reallocated_sectors", 5), ("pending_sectors", 197), ("offline_uncorrectable", 198)):
            c.equal(f"certificate smart {when} {key} vs smartctl ID {attribute_id}", counters.get(key),
                    smartctl_raw(smartctl, attribute_id))
    text = (folder / texts[0]).read_bytes()
    c.true("the text report is UTF-16LE with a byte-order mark", text.startswith(b"\xff\xfe"), repr(text[:4]))
    report = text[2:].decode("utf-16-le", errors="replace")
    c.true("the text report names the serial", f"◆ 시 리 얼: {serial}\r\n" in report, report[:400])


def check_erase_refused(results: Results, c: Checker):
    """A disk with a mounted partition is refused as in use, by both methods, and the host
    finds its image unchanged to the last byte."""
    results.require_dprobe()
    disk = erase_disk(results, "erase_busy")
    c.equal(f"mounting /dev/{disk['name']}1 ({results.command('mount_busy')})", results.rc("mount_busy"), 0)
    for name in ("refuse_busy_quick", "refuse_busy_full"):
        c.equal(f"{name} exit code ({results.command(name)})", results.rc(name), EXIT_REFUSED)
        answer = results.json(name)
        c.true(f"{name} says the disk is in use", IN_USE_TEXT in (answer.get("refused") or ""),
               repr(answer.get("refused")))
        c.equal(f"{name} completed", answer["completed"], False)
        c.equal(f"{name} blocks_written", answer["blocks_written"], 0)
    c.true("the busy partition was still mounted after the refusals", results.text("busy_mounted_after"))
    c.true(f"the guest's kernel listed partitions on {disk['name']}", disk["before"])
    c.equal(f"partitions of {disk['name']} after the refusals", disk["after"], disk["before"])
    with disk["image"].open("rb") as file:
        digest = hashlib.sha256(file.read()).hexdigest()
    c.true(f"{disk['image'].name} unchanged (SHA-256)", digest == disk["sha256"], "the refused erase wrote to it")


def image_is_zeros(c: Checker, image: Path, size: int, what: str):
    done = subprocess.run(["cmp", "-n", str(size), str(image), "/dev/zero"], capture_output=True, text=True)
    c.true(f"{what}: cmp -n {size} {image.name} /dev/zero (exit {done.returncode})", done.returncode == 0,
           (done.stdout + done.stderr).strip())


PURGE_STANDARD = "NIST SP 800-88 Rev. 2 / IEEE 2883-2022 Purge"


def check_purge_format(results: Results, c: Checker):
    """QEMU's NVMe Format NVM as a purge: one namespace read back whole, every namespace of a
    two-namespace controller (the all-namespaces id) read back in stripes, the host's images
    all zeros afterwards, and a certificate that says Purge."""
    results.require_dprobe()
    one, ns1, ns2 = (erase_disk(results, role) for role in ("purge_one", "purge_ns1", "purge_ns2"))
    info = results.json("info_purge_one")
    c.equal("info purge_methods of QEMU's controller", info["purge_methods"], ["format"])
    c.equal("info frozen of an NVMe drive", info["frozen"], False)
    c.equal("info sanitize of a controller without sanitize", info["sanitize"], None)

    c.equal(f"purge_one exit code ({results.command('purge_one')})", results.rc("purge_one"), 0)
    answer = results.json("purge_one")
    c.equal("purge_one technique", answer["technique"], "nvme-format-user-data")
    c.equal("purge_one reached", answer["reached"], [f"/dev/{one['name']}"])
    c.equal("purge_one sent", answer["sent"], True)
    c.equal("purge_one completed", answer["completed"], True)
    c.equal("purge_one verify", answer["verify"],
            {"completed": True, "sectors_checked": one["bytes"] // 512, "sectors_nonzero": 0, "sectors_unreadable": 0,
             "blocks_nonzero": 0, "blocks_unreadable": 0, "nonzero_blocks": [], "unreadable_blocks": [],
             "unreadable_sectors": []})
    image_is_zeros(c, one["image"], one["bytes"], "purge_one")
    folder = results.folder / "purge_one_report"
    certificates = sorted(folder.glob("*_ERASE_Report.json")) if folder.is_dir() else []
    c.equal("purge_one certificates", len(certificates), 1)
    if certificates:
        certificate = json.loads(certificates[0].read_text())
        c.equal("purge certificate method", certificate["method"], "purge")
        c.equal("purge certificate technique", certificate["technique"], "nvme-format-user-data")
        c.equal("purge certificate sanitization", certificate["sanitization"], "purge")
        c.equal("purge certificate standard", certificate["standard"], PURGE_STANDARD)
        text = (folder / certificates[0].name.replace(".json", ".txt")).read_bytes().decode("utf-16")
        c.true("purge report names the namespace and the command",
               f"/dev/{one['name']}" in text and "Secure Erase Setting 1" in text, text[:400])

    c.equal(f"purge_all exit code ({results.command('purge_all')})", results.rc("purge_all"), 0)
    answer = results.json("purge_all")
    c.equal("purge_all reached both namespaces of the controller", sorted(answer["reached"]),
            sorted([f"/dev/{ns1['name']}", f"/dev/{ns2['name']}"]))
    c.equal("purge_all sampled", answer["sampled"], True)
    verify = answer["verify"] or {}
    # At least a tenth of each namespace, in 1 MiB stripes.
    least = sum(-(-disk["bytes"] // MIB // 10) for disk in (ns1, ns2)) * MIB // 512
    c.true("purge_all read back a tenth of both namespaces at least", verify.get("sectors_checked", 0) >= least,
           f"{verify.get('sectors_checked')} < {least}")
    c.equal("purge_all found nothing", (verify.get("sectors_nonzero"), verify.get("sectors_unreadable")), (0, 0))
    for disk in (ns1, ns2):
        image_is_zeros(c, disk["image"], disk["bytes"], disk["role"])
    c.equal(f"purge_all_text exit code ({results.command('purge_all_text')})", results.rc("purge_all_text"), 0)
    c.true("purge without --method names its choice and why",
           "format" in results.text("purge_all_text.err") and "crypto, block" in results.text("purge_all_text.err"),
           results.text("purge_all_text.err"))


def check_purge_refused(results: Results, c: Checker):
    """What QEMU's drives do not offer is refused before anything is sent (exit 6), never
    told as success: NVMe sanitize and cryptographic format, and any purge of a SATA disk."""
    results.require_dprobe()
    for name, said in (("purge_refuse_block", "block"), ("purge_refuse_crypto", "crypto"),
                       ("purge_refuse_sata", "NVMe")):
        c.equal(f"{name} exit code ({results.command(name)})", results.rc(name), EXIT_REFUSED)
        answer = results.json(name)
        c.equal(f"{name} sent", answer["sent"], False)
        c.equal(f"{name} completed", answer["completed"], False)
        c.true(f"{name} says why", said in (answer.get("refused") or ""), repr(answer.get("refused")))


# ---- checks of the health group ----------------------------------------------

EXIT_UNHEALTHY = 8  # dprobe smart: the verdict is bad

# dprobe's nvme_health key -> nvme smart-log -o json's key (nvme-cli 2.x).
NVME_CLI_KEYS = {
    "critical_warning": "critical_warning", "available_spare": "avail_spare",
    "available_spare_threshold": "spare_thresh", "percentage_used": "percent_used",
    "data_units_read": "data_units_read", "data_units_written": "data_units_written",
    "host_reads": "host_read_commands", "host_writes": "host_write_commands",
    "controller_busy_time": "controller_busy_time", "power_cycles": "power_cycles",
    "power_on_hours": "power_on_hours", "unsafe_shutdowns": "unsafe_shutdowns",
    "media_errors": "media_errors", "num_err_log_entries": "num_err_log_entries",
    "warning_temp_time": "warning_temp_time", "critical_comp_time": "critical_comp_time",
}


def nvme_nodes(results: Results) -> dict:
    """role -> (controller, namespace) as the guest found them by serial."""
    nodes = {}
    for line in results.text("nvme_nodes").split("\n"):
        if line.strip():
            role, controller, namespace = line.split()
            nodes[role] = (controller, namespace)
    if not nodes:
        raise Skip("the guest found no NVMe controller of the health group")
    return nodes


def celsius(value):
    """nvme-cli prints kelvin; smartctl and dprobe print degrees Celsius."""
    return value - 273 if isinstance(value, int) and value > 200 else value


def compare_nvme_health(results: Results, c: Checker, role: str):
    c.equal(f"{role} smart exit code ({results.command('smart_' + role)})",
            results.rc(f"smart_{role}") in (0, EXIT_UNHEALTHY), True)
    ours = results.json(f"smart_{role}")["nvme_health"]
    smartctl = results.json(f"smartctl_{role}")["nvme_smart_health_information_log"]
    for key, value in smartctl.items():
        if key in ours:
            c.equal(f"{role} nvme_health.{key} vs smartctl -a -j", ours[key], value)
    c.true(f"{role} every smartctl health key is there",
           all(key in ours for key in smartctl if key != "temperature_sensors" or smartctl[key]),
           sorted(set(smartctl) - set(ours)))
    nvme_cli = results.json(f"nvme_smart_log_{role}")
    for key, theirs in NVME_CLI_KEYS.items():
        if theirs in nvme_cli:
            # nvme-cli prints the 128-bit counters as decimal text.
            c.equal(f"{role} nvme_health.{key} vs nvme smart-log", ours[key], int(nvme_cli[theirs]))
    if "temperature" in nvme_cli:
        c.equal(f"{role} temperature vs nvme smart-log", ours["temperature"], celsius(nvme_cli["temperature"]))
    error_log = results.json(f"smart_{role}")["error_log"]
    c.equal(f"{role} error log count vs smartctl", error_log["count"], smartctl["num_err_log_entries"])
    return results.json(f"smart_{role}")


def check_health_nvme(results: Results, c: Checker):
    """The healthy emulated controller: every health field as smartctl and nvme-cli read it."""
    results.require_dprobe()
    nodes = nvme_nodes(results)
    smart = compare_nvme_health(results, c, "nvme_ok")
    c.equal("nvme_ok verdict", smart["health"]["verdict"], "good")
    c.equal("nvme_ok smart_status vs smartctl -a", smart["health"]["smart_status"],
            "passed" if results.json("smartctl_nvme_ok")["smart_status"]["passed"] else "failed")
    c.equal("nvme_ok smart exit code", results.rc("smart_nvme_ok"), 0)
    text = results.out("smart_text_nvme_ok")
    c.true("nvme_ok text names the fields in Korean", "수명 사용률" in text and "종합 판정:  정상" in text, text[:300])
    c.true("the controller node was found", nodes["nvme_ok"][0].startswith("nvme"))


def check_health_nvme_warning(results: Results, c: Checker):
    """The controller with critical warning bits set: verdict bad with the matching reason, exit 8."""
    results.require_dprobe()
    nvme_nodes(results)
    smart = compare_nvme_health(results, c, "nvme_warning")
    expected_bits = int(results.text("nvme_controllers").split("\n")[1].split()[2])
    c.equal("nvme_warning critical_warning as set in QEMU", smart["nvme_health"]["critical_warning"], expected_bits)
    c.equal("nvme_warning verdict", smart["health"]["verdict"], "bad")
    c.equal("nvme_warning smart_status", smart["health"]["smart_status"], "failed")
    c.equal("nvme_warning smart exit code", results.rc("smart_nvme_warning"), EXIT_UNHEALTHY)
    reasons = smart["health"]["reasons"]
    c.true("nvme_warning reason names the critical warning",
           any(r["field"] == "critical_warning" and r["level"] == "bad" for r in reasons), reasons)


def sata_nodes(results: Results):
    parts = results.text("sata_nodes").split()
    if not parts:
        raise Skip("the guest found no AHCI disk in the health group")
    return parts[0], parts[1] if len(parts) > 1 else ""


def check_health_sata_status(results: Results, c: Checker):
    """SMART RETURN STATUS through the output registers agrees with smartctl -H."""
    results.require_dprobe()
    sata_nodes(results)
    c.equal(f"smart exit code ({results.command('smart_sata_before')})", results.rc("smart_sata_before"), 0)
    ours = results.json("smart_sata_before")["health"]
    peer = results.json("smartctl_health_sata")["smart_status"]["passed"]
    c.equal("smart_status vs smartctl -H", ours["smart_status"], "passed" if peer else "failed")
    c.true("verdict rests on the drive's status, not on the attributes alone", "note" not in ours, ours)


def self_test_rows(smartctl: dict) -> list:
    return smartctl.get("ata_smart_self_test_log", {}).get("standard", {}).get("table", [])


def check_health_selftest(results: Results, c: Checker):
    """A short self-test started and followed by dprobe shows in its log and in smartctl's."""
    results.require_dprobe()
    sata_nodes(results)
    c.equal(f"selftest exit code ({results.command('selftest_sata')})", results.rc("selftest_sata"), 0)
    before = results.json("smart_sata_before")["self_tests"] or []
    after = results.json("smart_sata")["self_tests"]
    peer = self_test_rows(results.json("smartctl_selftest_sata"))
    c.equal("one more self-test entry after the test", len(after), len(before) + 1)
    c.equal("self-test entries vs smartctl -l selftest", len(after), len(peer))
    for ours, theirs in zip(after, peer):
        c.equal(f"entry {ours['number']} type code", ours["type_code"], theirs["type"]["value"])
        c.equal(f"entry {ours['number']} status code", ours["status_code"], theirs["status"]["value"] >> 4)
        c.equal(f"entry {ours['number']} passed", ours["passed"], theirs["status"].get("passed", False))
        c.equal(f"entry {ours['number']} lifetime hours", ours["lifetime_hours"], theirs["lifetime_hours"])
    if after:
        c.equal("the newest entry is the short test", after[0]["type"], "short")
    c.equal("selftest --json lists the log too", results.json("selftest_sata")["self_tests"], after)


def check_health_error_log(results: Results, c: Checker):
    """The SMART summary error log agrees with smartctl -l error."""
    results.require_dprobe()
    sata_nodes(results)
    ours = results.json("smart_sata")["error_log"]
    peer = results.json("smartctl_error_sata")["ata_smart_error_log"]["summary"]
    c.equal("error count vs smartctl -l error", ours["count"], peer["count"])
    c.equal("logged entries vs smartctl -l error", len(ours["entries"]), len(peer.get("table", [])))
    for entry, theirs in zip(ours["entries"], peer.get("table", [])):
        c.equal(f"error {entry['number']} number", entry["number"], theirs["error_number"])
        c.equal(f"error {entry['number']} lifetime hours", entry["lifetime_hours"], theirs["lifetime_hours"])
        c.equal(f"error {entry['number']} error register", entry["error"], theirs["completion_registers"]["error"])
        c.equal(f"error {entry['number']} status register", entry["status"], theirs["completion_registers"]["status"])


def check_health_sg(results: Results, c: Checker):
    """Through the SCSI generic node: the same rows, status and logs as through the disk node."""
    results.require_dprobe()
    _, sg = sata_nodes(results)
    if not sg:
        raise Skip("the AHCI disk has no SCSI generic node")
    c.equal(f"smart exit code on /dev/{sg} ({results.command('smart_sg')})", results.rc("smart_sg"), 0)
    ours, disk = results.json("smart_sg"), results.json("smart_sata")
    for key in ("attributes", "health", "self_tests", "error_log"):
        c.equal(f"/dev/{sg} {key} vs the disk node", ours[key], disk[key])


def check_health_dump_decode(results: Results, c: Checker):
    """What dump saved of each drive decodes on the host to the same health as the drive gave."""
    results.require_dprobe()
    program = os.environ.get("DPROBE_BINARY", "")
    if not program or not Path(program).exists():
        raise Skip("no dprobe binary on the host to decode with (DPROBE_BINARY)")
    sata = results.folder / "dump_sata"
    decoded = subprocess.run([program, "decode", "--json", "--identify", str(sata / "identify.bin"),
                              "--smart", str(sata / "smart_data.bin"), "--thresholds", str(sata / "smart_thresholds.bin"),
                              "--selftest-log", str(sata / "selftest_log.bin"), "--error-log", str(sata / "error_log.bin")],
                             capture_output=True, text=True)
    c.equal(f"decode of the AHCI dump exit ({decoded.stderr.strip()[:200]})", decoded.returncode, 0)
    if decoded.returncode == 0:
        smart = json.loads(decoded.stdout)["smart"]
        drive = results.json("smart_sata")
        for key in ("attributes", "self_tests", "error_log"):
            c.equal(f"decoded {key} vs the drive", smart[key], drive[key])
        c.equal("decoded blocks have no drive status", smart["health"]["smart_status"], "unknown")
    for role in ("nvme_ok", "nvme_warning"):
        folder = results.folder / f"dump_{role}"
        arguments = [program, "decode", "--json", "--nvme-health", str(folder / "nvme_health.bin")]
        if (folder / "nvme_error_log.bin").exists():
            arguments += ["--nvme-error-log", str(folder / "nvme_error_log.bin")]
        decoded = subprocess.run(arguments, capture_output=True, text=True)
        c.equal(f"decode of the {role} dump exit ({decoded.stderr.strip()[:200]})", decoded.returncode, 0)
        if decoded.returncode == 0:
            smart = json.loads(decoded.stdout)["smart"]
            drive = results.json(f"smart_{role}")
            for key in ("nvme_health", "health", "error_log"):
                c.equal(f"decoded {role} {key} vs the drive", smart[key], drive[key])


CHECKS = {
    "list": check_list,
    "sata_identity": check_sata_identity,
    "sata_smart": check_sata_smart,
    "sata_sg": check_sata_sg,
    "usb": check_usb,
    "nvme": check_nvme,
    "peer_faults": check_peer_faults,
    "layer_reads": check_layer_reads,
    "scan_faults": check_scan_faults,
    "scan_removal": check_scan_removal,
    "batch_removal": check_batch_removal,
    "scan_sectors": check_scan_sectors,
    "scan_unanswered": check_scan_unanswered,
    "erase_quick": check_erase_quick,
    "erase_full": check_erase_full,
    "erase_refused": check_erase_refused,
    "purge_format": check_purge_format,
    "purge_refused": check_purge_refused,
    "health_nvme": check_health_nvme,
    "health_nvme_warning": check_health_nvme_warning,
    "health_sata_status": check_health_sata_status,
    "health_selftest": check_health_selftest,
    "health_error_log": check_health_error_log,
    "health_sg": check_health_sg,
    "health_dump_decode": check_health_dump_decode,
}


def main() -> int:
    if len(sys.argv) != 3 or sys.argv[2] not in CHECKS:
        print(f"usage: check.py RESULTS_DIR {{{'|'.join(CHECKS)}}}", file=sys.stderr)
        return 2
    checker = Checker()
    try:
        CHECKS[sys.argv[2]](Results(Path(sys.argv[1])), checker)
    except Skip as reason:
        print(f"SKIPPED: {reason}")
        return SKIPPED
    except (json.JSONDecodeError, KeyError, TypeError, ValueError) as error:
        checker.failures.append(f"unexpected output: {type(error).__name__}: {error}")
    for failure in checker.failures:
        print(f"FAIL: {failure}")
    if not checker.failures:
        print(f"{sys.argv[2]}: all assertions hold")
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
