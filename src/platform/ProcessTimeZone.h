#pragma once

#include <cstdlib>
#include <ctime>

// Fixes the process's time zone once, at start. Without TZ in the environment the C library
// looks at /etc/localtime again on every local-time conversion (one stat() per call); libzip
// converts the time of every member of an archive it opens that way, so a document of 20,000
// nodes cost 20,000 system calls before one page could be read. ":/etc/localtime" names the same
// zone the system default does; a TZ the user set is kept. Header-only so that every program,
// also those that do not link the core, calls it first thing in main().
inline void pinProcessTimeZone() {
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}
