/*
 * Turns an error kind into a fixed lower-case word.
 */
#include "platform/net/http_response.h"

namespace qv {

std::string_view toString(HttpErrorKind kind) {
    // Without a default label the compiler can warn about a kind that has no case; a value outside
    // the enumerators falls through to "none".
    switch (kind) {
        case HttpErrorKind::None:
            return "none";
        case HttpErrorKind::Network:
            return "network";
        case HttpErrorKind::Timeout:
            return "timeout";
        case HttpErrorKind::Aborted:
            return "aborted";
        case HttpErrorKind::HttpStatus:
            return "http status";
        case HttpErrorKind::BadUrl:
            return "bad url";
        case HttpErrorKind::File:
            return "file";
        case HttpErrorKind::Range:
            return "range";
        case HttpErrorKind::TooLarge:
            return "too large";
    }
    return "none";
}

}  // namespace qv
