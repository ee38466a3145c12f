// zembra: the game in a desktop window.
#include "hosts/common/HostOptions.h"
#include "hosts/sdl/SdlHost.h"

#include <iostream>

// Turns the command line into options and the run into an exit code: 2 with the usage on stderr
// for arguments that do not parse, 0 for help, otherwise whatever Run returns.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv, argv + argc);
    std::string error;
    auto options = ZembraHost::HostOptions::Parse(args, error);
    if (!options)
    {
        std::cerr << "zembra: " << error << "\n" << ZembraHost::HostOptions::Usage("zembra");
        return 2;
    }
    if (options->help)
    {
        std::cout << ZembraHost::HostOptions::Usage("zembra");
        return 0;
    }
    ZembraHost::SdlHost host(std::move(*options));
    return host.Run();
}
