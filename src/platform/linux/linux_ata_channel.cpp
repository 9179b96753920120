/*
 * Sends ATA commands to a Linux node as SCSI ATA PASS-THROUGH commands through the SG_IO ioctl.
 * Ata_Execute checks the data-out length and tries the 16-byte CDB first. Only when the translator
 * refuses that opcode does it retry with the 12-byte form, and then only on a SCSI disk. Send_Ata
 * makes one SG_IO round trip for either form and decodes the status and sense through
 * Decode_Ata_Pass_Through_Result. The channel keeps a reference to the node and uses its
 * descriptor, path and sysfs name.
 */
#include "linux_ata_channel.h"

#include "errno_failure.h"
#include "sat_passthrough.h"
#include "scsi_sense.h"
#include "sysfs_block.h"

#include <scsi/sg.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace dprobe {

namespace {

// Long enough for a drive that has to spin up before it answers.
constexpr unsigned SG_IO_TIMEOUT_MS = 20'000;

} // namespace

Device_Result<Ata_Answer> Linux_Ata_Channel::Ata_Execute(const Ata_Command& command,
                                                          std::span<const std::uint8_t> data_out) {
    // A Pio_Out command must carry exactly its sector count in ATA blocks (for 2 sectors, twice
    // ATA_BLOCK_SIZE). Send_Ata hands SG_IO data_out.size() as the transfer length, so any other
    // size would move a different amount than the command registers announce.
    if (command.protocol == Ata_Protocol::Pio_Out && data_out.size() != std::size_t{command.sectors} * ATA_BLOCK_SIZE)
        return Errno_Failure(EINVAL, "ATA data-out of " + std::to_string(data_out.size()) + " bytes for " +
                                    std::to_string(command.sectors) + " sectors");
    const Sat_Cdb_16 long_form = Build_Ata_Pass_Through_16(command);
    Device_Result<Ata_Answer> answer = Send_Ata(command, data_out, long_form.data(), long_form.size());
    // Success, or any failure other than a refused opcode, is final; only a refused 16-byte opcode
    // leads on to the 12-byte form.
    if (answer.ok() || !Is_Opcode_Refused(answer.error()))
        return answer;
    const std::optional<Sat_Cdb_12> short_form = Build_Ata_Pass_Through_12(command);
    // Build_Ata_Pass_Through_12 gives nothing for a command the short form cannot express, so the
    // 16-byte failure is returned as it stands.
    if (!short_form)
        return answer;
    // A1h is BLANK to an optical drive: try the short form on SCSI disks only.
    const auto name = node_.Sysfs_Name();
    // Without a sysfs name, or when sysfs gives any device type but disk, the original failure is
    // returned rather than risk the A1h opcode.
    if (!name || Sysfs_Scsi_Device_Type(node_.sysfs_root, name.value()) != SCSI_TYPE_DISK)
        return answer;
    return Send_Ata(command, data_out, short_form->data(), short_form->size());
}

Device_Result<Ata_Answer> Linux_Ata_Channel::Send_Ata(const Ata_Command& command,
                                                       std::span<const std::uint8_t> data_out,
                                                       const std::uint8_t* cdb, std::uint8_t cdb_length) {
    Ata_Answer answer;
    // Zeroed so that nothing stale can pass for the drive's answer.
    std::vector<std::uint8_t> data_in(command.protocol == Ata_Protocol::Pio_In ? command.sectors * ATA_BLOCK_SIZE : 0);
    std::array<std::uint8_t, SENSE_BUFFER_SIZE> sense{};
    std::array<std::uint8_t, 16> command_block{};
    // The 16-byte block starts zeroed, so a 12-byte CDB fills its front and the rest stays zero;
    // cmd_len still tells SG_IO the real length.
    std::copy_n(cdb, cdb_length, command_block.begin());

    sg_io_hdr_t request{};
    request.interface_id = 'S';
    request.cmd_len = cdb_length;
    // mx_sb_len is the most sense the kernel may write; sb_len_wr afterwards says how much it did.
    request.mx_sb_len = sense.size();
    request.cmdp = command_block.data();
    request.sbp = sense.data();
    request.timeout = SG_IO_TIMEOUT_MS;
    // Non_Data leaves dxfer_len at zero and dxferp null from the zeroed header.
    switch (command.protocol) {
    case Ata_Protocol::Non_Data:
        request.dxfer_direction = SG_DXFER_NONE;
        break;
    case Ata_Protocol::Pio_In:
        request.dxfer_direction = SG_DXFER_FROM_DEV;
        request.dxfer_len = data_in.size();
        request.dxferp = data_in.data();
        break;
    case Ata_Protocol::Pio_Out:
        request.dxfer_direction = SG_DXFER_TO_DEV;
        request.dxfer_len = data_out.size();
        request.dxferp = const_cast<std::uint8_t*>(data_out.data());  // SG_IO only reads it
        break;
    }
    if (::ioctl(node_.Fd(), SG_IO, &request) != 0)
        return Errno_Failure(errno, "ATA pass-through (SG_IO) on " + node_.path);

    Scsi_Completion completion;
    completion.status = request.status;
    completion.masked_status = request.masked_status;
    completion.host_status = request.host_status;
    completion.driver_status = request.driver_status;
    // The sense is cut to what the kernel wrote, and never past the buffer, so the decoder sees no
    // leftover zero bytes as sense.
    completion.sense = std::span<const std::uint8_t>(sense.data(), std::min<std::size_t>(request.sb_len_wr, sense.size()));
    auto outcome = Decode_Ata_Pass_Through_Result(completion);
    if (!outcome) {
        Device_Error error = outcome.error();
        // A decoding failure keeps its kind and text, with the node's path appended.
        error.what += " (" + node_.path + ")";
        return error;
    }
    // resid counts the bytes of dxfer_len that did not move: with one 512-byte sector asked for, a
    // resid of 512 means nothing arrived.
    if (request.resid != 0)
        return Errno_Failure(EIO, "ATA pass-through on " + node_.path + ": " + std::to_string(request.resid) + " of " +
                                 std::to_string(request.dxfer_len) + " bytes never arrived");
    // Output registers count only when they were asked for: otherwise the sense is incidental.
    if (command.wants_output && outcome.value()) {
        answer.output_returned = true;
        answer.output = *outcome.value();
    }
    // data is empty for Non_Data and Pio_Out commands, since data_in was sized zero for them.
    answer.data = std::move(data_in);
    return answer;
}

} // namespace dprobe
