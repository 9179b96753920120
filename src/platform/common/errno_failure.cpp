/*
 * Maps the errno of a refused system call to the Failure_Kind the core acts on, with several
 * numbers sharing one kind and any unlisted number falling to Other; Errno_Failure pairs that kind
 * with the caller's text and keeps the number itself.
 */
#include "errno_failure.h"

#include <cerrno>
#include <utility>

namespace dprobe {

Failure_Kind Failure_Kind_Of_Errno(int error_number) {
    switch (error_number) {
    case ENOTTY: case EOPNOTSUPP: case ENOSYS:
        return Failure_Kind::Not_Supported;
    case EINVAL: case EFAULT: case EOVERFLOW:
        return Failure_Kind::Bad_Request;
    case EIO: case ENODATA: case EILSEQ:
        return Failure_Kind::Medium_Error;
    case ETIMEDOUT:
        return Failure_Kind::Timeout;
    case ENODEV: case ENXIO: case ENOMEDIUM:
        return Failure_Kind::Gone;
    case EBUSY:
        return Failure_Kind::Busy;
    case EACCES: case EPERM:
        return Failure_Kind::Permission;
    case ENOENT: case ENOTDIR:
        return Failure_Kind::Not_Found;
    default:
        return Failure_Kind::Other;
    }
}

Device_Error Errno_Failure(int error_number, std::string what) {
    return Failure(Failure_Kind_Of_Errno(error_number), std::move(what), error_number);
}

} // namespace dprobe
