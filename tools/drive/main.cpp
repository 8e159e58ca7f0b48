/*
 * Reads commands from standard input and writes an answer for each line that isn't blank, until
 * the input ends and the game is told to quit.
 */
#include <iostream>

#include "app/RunProgram.hpp"
#include "drive/Driver.hpp"
#include "drive/Protocol.hpp"

namespace orvalin::drive {
namespace {

void Serve(const app::Options& options) {
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        const bool isBlank = line.find_first_not_of(" \t\r") == line.npos;
        // `endl` flushes, so a program that waits for the answer gets it at once.
        if (!isBlank) std::cout << Answer(driver, line) << std::endl;
    }
    driver.Quit();
}

}  // namespace
}  // namespace orvalin::drive

int main(int argc, char** argv) {
    using namespace orvalin;
    return app::RunProgram(app::Program::Driver, argc, argv, drive::Serve);
}
