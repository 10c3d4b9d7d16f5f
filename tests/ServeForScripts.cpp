// A web server on this machine for the scripts that play the real program: serve [FILE] answers every request with
// the file, or with a success when there is none. It prints its address, then each request as it comes.
#include "support/LocalServer.h"

#include <fmt/core.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    vb::test::LocalServer server;
    if (argc > 1) {
        std::ostringstream reply;
        reply << std::ifstream(argv[1]).rdbuf();
        server.setReply(reply.str());
    }
    std::cout << server.address << std::endl;

    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    for (std::size_t printed = 0;;) {
        for (const auto requests = server.requests(); printed < requests.size(); ++printed)
            std::cout << requests[printed] << std::endl;
        const timespec aWhile{0, 50'000'000};
        if (sigtimedwait(&stops, nullptr, &aWhile) > 0)
            return EXIT_SUCCESS;
    }
}
