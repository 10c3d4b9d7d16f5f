// Keeps what system libraries allocate once for the whole process out of the leak report.
#ifdef __SANITIZE_ADDRESS__

/// The graphics driver stays loaded, or all that its own globals point to would look lost.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

#endif
