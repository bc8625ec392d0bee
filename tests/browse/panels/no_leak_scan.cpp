// LeakSanitizer 14's scan at exit crashes in the runs that show item
// pictures ("Tracer caught signal 11" on a dynamic TLS block it misreads,
// since ICU is linked as well). The browse panels therefore run with
// AddressSanitizer but without that scan until the toolchain reads it right;
// every other suite keeps it.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
