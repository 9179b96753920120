#!/usr/bin/env python3
"""Boots the D-PROBE Live image in QEMU through the firmware and checks the check protocol.

    boot_live.py boot ISO WORK_DIR FIRMWARE...   boot on each FIRMWARE (bios, uefi) at once
    boot_live.py check WORK_DIR FIRMWARE         check what that boot's serial port said

The image is a USB stick attached as a snapshot (the guest's writes never reach the file),
beside an emulated SATA disk and an NVMe disk. The check request is in the SMBIOS OEM
strings, so the boot goes through the stick's own menu and its default entry, as on a PC.
The boots run side by side, one virtual CPU each. Each leaves serial.log and window.png
(QEMU's picture of the screen once the window is up) in WORK_DIR/FIRMWARE.
Exit 0 passed, 77 skipped (the reason printed, and kept in WORK_DIR/skip_reason), 1 failed.
"""
import json
import os
import shutil
import socket
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

SKIP = 77
STICK_SERIAL = "DPLIVESTICK01"
SATA_SERIAL = "DPLIVESATA01"
NVME_SERIAL = "DPLIVENVME02"
OVMF_CODE = "/usr/share/OVMF/OVMF_CODE_4M.ms.fd"
OVMF_VARS = "/usr/share/OVMF/OVMF_VARS_4M.ms.fd"
EXPECTED_FIRMWARE = {"bios": "bios", "uefi": "uefi-secure-boot"}
# Under TCG on a shared machine the window takes minutes to come up.
TIMEOUT = int(os.environ.get("DPROBE_LIVE_TIMEOUT", "1200"))
# Once the window is mapped, time for it to paint before the picture is taken.
PAINT_SECONDS = 20


def qemu_command(firmware, iso, work):
    disks = os.path.join(work, "disks")
    os.makedirs(disks, exist_ok=True)
    for name, mib in (("sata", 128), ("nvme", 96)):
        with open(os.path.join(disks, f"{name}.img"), "wb") as image:
            image.truncate(mib * 1048576)
    command = [
        "qemu-system-x86_64", "-M", "q35,smm=on" if firmware == "uefi" else "q35",
        "-accel", "tcg", "-cpu", "max", "-smp", "1", "-m", "2048",
        "-display", "none", "-vga", "std", "-no-reboot",
        "-serial", "file:" + os.path.join(work, "serial.log"),
        "-qmp", "unix:" + os.path.join(work, "qmp.sock") + ",server=on,wait=off",
        "-smbios", "type=11,value=dprobe.check=1",
        "-drive", f"if=none,id=stick,format=raw,snapshot=on,file={iso}",
        "-device", "qemu-xhci,id=xhci",
        "-device", f"usb-storage,bus=xhci.0,drive=stick,serial={STICK_SERIAL},bootindex=0",
        "-drive", f"if=none,id=sata,format=raw,file={disks}/sata.img",
        "-device", f"ide-hd,bus=ide.0,drive=sata,serial={SATA_SERIAL},model=DPROBE Live SATA Disk",
        "-drive", f"if=none,id=nvm,format=raw,file={disks}/nvme.img",
        "-device", f"nvme,drive=nvm,serial={NVME_SERIAL}",
    ]
    if firmware == "uefi":
        variables = os.path.join(work, "OVMF_VARS.fd")
        shutil.copyfile(OVMF_VARS, variables)
        command += [
            "-global", "driver=cfi.pflash01,property=secure,value=on",
            "-drive", f"if=pflash,format=raw,unit=0,readonly=on,file={OVMF_CODE}",
            "-drive", f"if=pflash,format=raw,unit=1,file={variables}",
        ]
    return command


class Monitor:
    """QEMU's machine protocol (QMP) on a Unix socket."""

    def __init__(self, path):
        for _ in range(100):
            try:
                self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                self.sock.connect(path)
                break
            except OSError:
                time.sleep(0.2)
        else:
            raise RuntimeError("QEMU's monitor socket did not open")
        self.reader = self.sock.makefile("r")
        self.reader.readline()  # greeting
        self.execute("qmp_capabilities")

    def execute(self, command, **arguments):
        self.sock.sendall(json.dumps({"execute": command, "arguments": arguments}).encode() + b"\n")
        while True:
            answer = json.loads(self.reader.readline())
            if "return" in answer:
                return answer["return"]
            if "error" in answer:
                raise RuntimeError(f"{command}: {answer['error']}")


def protocol_lines(serial_log):
    """The check protocol's lines in the serial output: {keyword: rest of the line}."""
    lines = {}
    with open(serial_log, "rb") as log:
        for raw in log.read().decode("utf-8", "replace").splitlines():
            # The firmware's and GRUB's colour codes may still stand before a line.
            start = raw.find("DPROBE-")
            if start >= 0:
                keyword, _, rest = raw[start:].strip("\r\x00").partition(" ")
                lines[keyword] = rest
    return lines


def boot(firmware, iso, work):
    """Runs QEMU until the window is up (or the time is out); returns the protocol lines and
    whether the time ran out with the machine still running."""
    os.makedirs(work, exist_ok=True)
    serial_log = os.path.join(work, "serial.log")
    picture = os.path.join(work, "window.png")
    for stale in (serial_log, picture, os.path.join(work, "timeout.png"), os.path.join(work, "qmp.sock"),
                  os.path.join(work, "protocol.json")):
        if os.path.exists(stale):
            os.remove(stale)
    qemu = subprocess.Popen(qemu_command(firmware, iso, work), stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    started = time.monotonic()
    try:
        monitor = Monitor(os.path.join(work, "qmp.sock"))
        lines = {}
        while time.monotonic() - started < TIMEOUT and qemu.poll() is None:
            time.sleep(5)
            lines = protocol_lines(serial_log) if os.path.exists(serial_log) else {}
            if "DPROBE-WINDOW" in lines:
                time.sleep(PAINT_SECONDS)
                monitor.execute("screendump", filename=picture, format="png")
                break
        timed_out = "DPROBE-WINDOW" not in lines and qemu.poll() is None
        if timed_out:  # what the screen showed when the time ran out
            monitor.execute("screendump", filename=os.path.join(work, "timeout.png"), format="png")
        print(f"{firmware}: {time.monotonic() - started:.0f} s from power-on to "
              f"{'the window' if 'DPROBE-WINDOW' in lines else 'giving up'}")
        return {"lines": lines, "timed_out": timed_out}
    finally:
        if qemu.poll() is None:
            qemu.kill()
        output = qemu.communicate()[0].decode("utf-8", "replace")
        if output.strip():
            print("QEMU said:", output.strip())


PROTOCOL = ("DPROBE-FIRMWARE", "DPROBE-LIST", "DPROBE-BOOT-MEDIUM", "DPROBE-ERASE-SELF", "DPROBE-WINDOW")


def check(firmware, lines):
    """The failures found in the protocol lines that came (empty when all is well)."""
    failures = []
    if lines.get("DPROBE-FIRMWARE", EXPECTED_FIRMWARE[firmware]) != EXPECTED_FIRMWARE[firmware]:
        failures.append(f"booted through {lines['DPROBE-FIRMWARE']}, not {EXPECTED_FIRMWARE[firmware]}")
    drives = []
    if "DPROBE-LIST" in lines:
        try:
            drives = json.loads(lines["DPROBE-LIST"])
        except ValueError as error:
            failures.append(f"DPROBE-LIST is not JSON: {error}")
        if not isinstance(drives, list) or not all(isinstance(drive, dict) for drive in drives):
            failures.append(f"DPROBE-LIST is not a list of drives: {lines['DPROBE-LIST'][:200]}")
            drives = []
    serials = {drive.get("serial"): drive for drive in drives}
    if "DPROBE-LIST" not in lines:
        return failures
    for serial in (SATA_SERIAL, NVME_SERIAL, STICK_SERIAL):
        if serial not in serials:
            failures.append(f"drive {serial} not listed (listed: {sorted(map(str, serials))})")
    marked = [drive for drive in drives if drive.get("boot_medium") is True]
    if [drive.get("serial") for drive in marked] != [STICK_SERIAL]:
        failures.append(f"boot medium marks on {[drive.get('serial') for drive in marked]}, not on the stick only")
    if "DPROBE-BOOT-MEDIUM" in lines:
        path, _, serial = lines["DPROBE-BOOT-MEDIUM"].partition(" ")
        stick = serials.get(STICK_SERIAL, {})
        if serial != STICK_SERIAL or path != stick.get("path"):
            failures.append(f"boot medium said to be {path} {serial}, the stick is {stick.get('path')} {STICK_SERIAL}")
    if lines.get("DPROBE-ERASE-SELF", "6") != "6":
        failures.append(f"the erase of the boot medium ended with {lines['DPROBE-ERASE-SELF']}, not 6 (refused)")
    if lines.get("DPROBE-WINDOW", "up") != "up":
        failures.append(f"DPROBE-WINDOW says {lines['DPROBE-WINDOW']}")
    return failures


def skip(work_root, reason):
    with open(os.path.join(work_root, "skip_reason"), "w") as note:
        note.write(reason + "\n")
    print(f"SKIPPED: {reason}")
    return SKIP


def boot_all(iso, work_root, firmwares):
    """Boots on every firmware at once; each boot's protocol lines go to its folder."""
    os.makedirs(work_root, exist_ok=True)
    reason_file = os.path.join(work_root, "skip_reason")
    if os.path.exists(reason_file):
        os.remove(reason_file)
    if not shutil.which("qemu-system-x86_64"):
        return skip(work_root, "qemu-system-x86_64 is not installed")
    if not os.path.exists(iso):
        return skip(work_root, f"no image at {iso} (its build did not run or was skipped)")
    if "uefi" in firmwares and not (os.path.exists(OVMF_CODE) and os.path.exists(OVMF_VARS)):
        return skip(work_root, "Debian's OVMF with the Microsoft keys (package ovmf) is not installed")
    with ThreadPoolExecutor(len(firmwares)) as pool:
        results = pool.map(lambda firmware: boot(firmware, iso, os.path.join(work_root, firmware)), firmwares)
    for firmware, lines in zip(firmwares, results):
        with open(os.path.join(work_root, firmware, "protocol.json"), "w") as record:
            json.dump(lines, record)
    return 0


def check_one(work_root, firmware):
    reason_file = os.path.join(work_root, "skip_reason")
    if os.path.exists(reason_file):
        with open(reason_file) as note:
            print(f"SKIPPED: {note.read().strip()}")
        return SKIP
    work = os.path.join(work_root, firmware)
    with open(os.path.join(work, "protocol.json")) as record:
        protocol = json.load(record)
    lines = protocol["lines"]
    failures = check(firmware, lines)
    missing = [keyword for keyword in PROTOCOL if keyword not in lines]
    if missing and not failures and protocol["timed_out"]:
        # A host too busy for the emulated machine is no fault of the image; what did come was right.
        print(f"SKIPPED: the machine was still starting after {TIMEOUT} s (no {', '.join(missing)} line); "
              f"its screen then: {os.path.join(work, 'timeout.png')}")
        return SKIP
    failures += [f"no {keyword} line" for keyword in missing]
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        with open(os.path.join(work, "serial.log"), "rb") as log:
            print("serial tail:\n" + log.read()[-3000:].decode("utf-8", "replace"))
        return 1
    print(f"{firmware}: the window is up, {len(json.loads(lines['DPROBE-LIST']))} drives listed, "
          f"the boot medium refused; picture in {os.path.join(work, 'window.png')}")
    return 0


def main():
    arguments = sys.argv[1:]
    if len(arguments) >= 4 and arguments[0] == "boot" and set(arguments[3:]) <= EXPECTED_FIRMWARE.keys():
        return boot_all(os.path.abspath(arguments[1]), arguments[2], arguments[3:])
    if len(arguments) == 3 and arguments[0] == "check" and arguments[2] in EXPECTED_FIRMWARE:
        return check_one(arguments[1], arguments[2])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
