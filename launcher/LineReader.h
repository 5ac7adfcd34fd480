// Reading the launch configuration: lines of Mac Roman text ending with a line feed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The next line of file without its line feed (a carriage return before it stays), read in
// chunks of at most 4095 bytes; "" at the end of the file.
std::u16string readLineAsNSString(FILE* file);

// The first three lines of the launch configuration at path; further lines are read and
// ignored, missing ones are empty. A file that cannot be opened, or is not a regular
// file, reads as no lines.
std::vector<std::u16string> ReadLaunchConfiguration(const std::string& path);
