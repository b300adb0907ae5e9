/*
 * Holds the text and number that test scripts change: "a" after addName("x") is "xax".
 */
#include "debug/sampleClass.h"

namespace study {

sampleClass::sampleClass(const std::string& className)
    : m_className(className)
{
}

sampleClass::~sampleClass() = default;

void sampleClass::addName(const std::string& name) { m_className = name + m_className + name; }

void sampleClass::sum(int a, int b) { val = a + b; }

} // namespace study
