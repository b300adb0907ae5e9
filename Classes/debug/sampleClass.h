#pragma once

#include <string>

namespace study {

// The test class that the script test harness binds as "sampleClass"
// (module "luaTestClass"): a name and the last sum.
class sampleClass {
public:
    explicit sampleClass(const std::string& className);
    ~sampleClass();

    // m_className becomes name + m_className + name.
    void addName(const std::string& name);
    // val becomes a + b.
    void sum(int a, int b);

    std::string m_className;
    int val = 0;
};

} // namespace study
