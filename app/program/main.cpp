/*
 * Parses the command line, hands over to one command and turns the outcome into the process's exit
 * status. Usage and menu script errors give 2, other standard exceptions 1, and otherwise the
 * command's own status is returned.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "app/automation/menu_script.h"
#include "app/program/commands/calibrate_command.h"
#include "app/program/commands/data_commands.h"
#include "app/program/commands/menu_command.h"
#include "app/program/commands/play_command.h"
#include "app/program/options.h"
#include "platform/url_text.h"

using keyfall::app::Options;

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Options options;
    try {
        options = keyfall::app::parseOptions(arguments);
    } catch (const keyfall::app::UsageError& error) {
        std::cerr << "keyfall: " << error.what() << "\n\n" << keyfall::app::usage();
        return 2;
    }
    if (options.help) {
        std::cout << keyfall::app::usage();
        return 0;
    }
    try {
        switch (options.command) {
            case keyfall::app::Command::Window:
            case keyfall::app::Command::Menu: return keyfall::app::openMenu(options, std::cout);
            case keyfall::app::Command::Play: return keyfall::app::playSong(options, std::cout);
            case keyfall::app::Command::Calibrate: return keyfall::app::calibrateTiming(options, std::cout);
            // The printing commands return nothing, so they break out to the final return of 0 and
            // report failure by throwing.
            case keyfall::app::Command::Catalog: keyfall::app::printCatalog(options, std::cout); break;
            case keyfall::app::Command::Stats: keyfall::app::printStats(options, std::cout); break;
        }
    } catch (const keyfall::app::MenuScriptError& error) {
        std::cerr << "keyfall: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        // The message may quote an address, so login details are removed before it is shown.
        std::cerr << "keyfall: " << keyfall::withoutUserInfo(error.what()) << '\n';
        return 1;
    }
    return 0;
}
