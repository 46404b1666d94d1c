#pragma once
#include <map>
#include <string>
#include <vector>

// The parameter record a tester hands the GM test scene under "testData".
struct TestData {
    int a = 0;
    std::string b;
    std::vector<int> list;
    std::map<std::string, std::string> dir;
};
