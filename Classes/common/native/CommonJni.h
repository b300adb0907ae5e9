#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
struct JniMethodInfo;
} // namespace eng

namespace corvane {

// The one road from native code to the app's Java side. A bridge names a
// Java class, a method and up to four text arguments and gets one text back;
// the Java classes are singletons reached through a static accessor. Every
// local reference made on the way is released before an operation returns,
// and no Java exception is left pending. Main thread only.
class CommonJni {
public:
    // Put in front of every class name: "jp/corvane/libs/".
    virtual std::string getJniPackageRoot() const;
    // The Java classes' static accessor: "getInstance".
    virtual std::string getJniGetInstanceMethodName() const;

    // The answer of methodName (all parameters and the result Java strings)
    // on the instance of the class at the package root + className, called
    // with args in order. The empty text when the class, its accessor or the
    // method cannot be found, the accessor gives no instance, the method
    // throws or answers null, or args holds more than four texts (then no
    // Java code runs).
    std::string run(const std::string& className, const std::string& methodName,
                    const std::vector<std::string>& args) const;
    // The second half of run, given the found accessor of classPath.
    std::string executeMethod(const eng::JniMethodInfo& accessorRecord, const std::string& classPath,
                              const std::string& methodName, const std::vector<std::string>& args) const;

    // transPackData of AppLibrary for json. On success bytes points to a new
    // buffer (the caller frees it with delete[]) of length bytes holding the
    // Java answer, and the buffer is returned. Otherwise bytes and length are
    // left as they were and null is returned.
    unsigned char* transMsgPack(const std::string& json, unsigned char*& bytes, uint32_t& length) const;
    // The second half of transMsgPack, given the found accessor of classPath.
    unsigned char* executeTransMsgPack(const eng::JniMethodInfo& accessorRecord, const std::string& classPath,
                                       const std::string& methodName, const std::string& json,
                                       unsigned char*& bytes, uint32_t& length) const;

    // The JNI signature of a method with argumentCount string parameters and a
    // string result: "(" + "Ljava/lang/String;" per parameter + ")Ljava/lang/String;".
    static std::string getTextMethodSignature(size_t argumentCount);

    // The most arguments a call passes.
    static const size_t kMaxArguments = 4;

protected:
    CommonJni() = default;
    ~CommonJni() = default;
};

} // namespace corvane
