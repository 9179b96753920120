// Asks the system to look for drives that were attached or removed since it last looked.
#pragma once

// Runs `udevadm trigger` for block devices and waits for udev to settle; does nothing
// where udevadm is missing. The outcome is not reported: the enumeration that follows
// finds whatever the system offers.
void Rescan_System_Devices();
