// What every sanitized program needs of the sanitizers' runtime to check the game's own code.
#ifdef __SANITIZE_ADDRESS__

/// The graphics driver stays loaded, or all that its own globals point to would look lost.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

/// Keeps what system libraries allocate once for the whole process out of the leak report.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

// With glibc 2.25 and later, a dynamic TLS block that lands 16 bytes past a page start (as the one of the library that
// the graphics driver loads to draw may) makes this runtime take the allocator's chunk header for the TLS header of an
// older glibc, and the leak checker then scans a range of some hundred gigabytes and crashes at exit. The layout is
// fixed for a given program, so such a program fails every time; left alone, __tls_get_addr is never misread.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

#endif
