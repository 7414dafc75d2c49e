/*
 * Writes the buffered bytes straight to file descriptor 1 and formats 32-bit integers into a
 * caller's character buffer.
 */
#include "tools/Uitvoer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

void TUitvoer::Leeg() {
    std::size_t weg = 0;
    // The loop stops at the first hard failure. A write of zero bytes also counts as failure, and
    // EINTR just retries.
    while (weg < gevuld_ && !mislukt_) {
        const ssize_t n = ::write(1, buffer_ + weg, gevuld_ - weg);
        if (n > 0) {
            weg += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A non-blocking standard output: wait until it takes more.
            pollfd p{1, POLLOUT, 0};
            ::poll(&p, 1, -1);
        } else {
            mislukt_ = true;
        }
    }
    // The buffer is emptied even after a failure, so unwritten bytes are dropped.
    gevuld_ = 0;
}

char* TUitvoer::GetalLang(char* p, std::int32_t getal) {
    static constexpr char Paren[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // Negating in unsigned arithmetic also covers INT32_MIN: -2147483648 becomes 2147483648.
    std::uint32_t w = static_cast<std::uint32_t>(getal);
    if (getal < 0) {
        *p++ = '-';
        w = 0u - w;
    }
    char omgekeerd[10];
    int n = 0;
    // Each pass takes two digits at once. For 1234, the first pass stores '4','3' and the last
    // step stores '2','1', then they are copied back reversed as "1234".
    while (w >= 100) {
        const std::uint32_t twee = w % 100;
        w /= 100;
        omgekeerd[n++] = Paren[2 * twee + 1];
        omgekeerd[n++] = Paren[2 * twee];
    }
    if (w >= 10) {
        omgekeerd[n++] = Paren[2 * w + 1];
        omgekeerd[n++] = Paren[2 * w];
    } else {
        omgekeerd[n++] = static_cast<char>('0' + w);
    }
    while (n > 0) *p++ = omgekeerd[--n];
    return p;
}
