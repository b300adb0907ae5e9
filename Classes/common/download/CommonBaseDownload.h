#pragma once

#include "common/http/CommonHttpBinaryDelegate.h"
#include "common/http/CommonHttpStaticContentsDelegate.h"
#include "platform/engine/nodes/Node.h"

#include <string>

namespace corvane {

class CommonHttpBinary;
class CommonHttpStaticContents;

// One file fetched from a server root and stored under the writable path,
// with up to two re-sends of a failed transfer. The owner keeps it (retained)
// and polls isFinished / isError; nobody is called back. Destroying it while
// a transfer is in flight detaches it, so the late answer is dropped.
class CommonBaseDownload : public eng::Node, public CommonHttpBinaryDelegate, public CommonHttpStaticContentsDelegate {
public:
    // The kind of a bundle row's file ("file_kind_type"); kept, not used.
    enum CommonFileKindType : int {
        COMMON_FILE_KIND_TYPE_NONE = 0,
        COMMON_FILE_KIND_TYPE_IMAGE = 1,
        COMMON_FILE_KIND_TYPE_LAYOUT = 2,
        COMMON_FILE_KIND_TYPE_SOUND = 4
    };

    // Re-sends allowed after the first send: the count may grow past this
    // once, so three attempts in all.
    static const int kRetryLimit = 1;

    // New, init, autorelease; null when init fails.
    static CommonBaseDownload* create();

    CommonBaseDownload();
    // Logs "CommonBaseDownload destructor".
    ~CommonBaseDownload() override;
    // The node's init.
    bool init() override;

    // Fetches rootUrl + path + fileName (the static contents transport with
    // the device headers, or the binary one) with tag "0" and stores the
    // body at writable path + dir + "/" + fileName, through a temporary file
    // in the same folder; the folder is created when missing. bakRootUrl and
    // fileKindType are kept, never used. A dir or fileName that would leave
    // the writable path (absolute, "..", backslash, NUL; an empty fileName),
    // or a writable path not yet stored in the common cache, is logged and
    // fails at once with status 0, nothing sent. Called once per object.
    void execute(bool isStaticContents, std::string rootUrl, std::string bakRootUrl, std::string path,
                 std::string dir, std::string fileName, CommonFileKindType fileKindType);

    // True once the file has been written.
    bool isFinished() const;
    // True once the download has given up: three failed transfers, a refused
    // name, or a write that failed.
    bool isError() const;
    // The status of the attempt that gave up; 0 before, and for a refused name.
    int getResponseCode() const;

    // The completions of the two transports, on the main thread.
    void onHttpBinaryRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                      bool succeeded, unsigned char* bytes, long length) override;
    void onHttpStaticContentsRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response,
                                              int statusCode, bool succeeded, unsigned char* bytes,
                                              long length) override;

private:
    void send(bool isStaticContents);
    void completed(bool isStaticContents, int statusCode, bool succeeded, unsigned char* bytes, long length);
    bool store(unsigned char* bytes, long length, const char* who);
    void fail(int statusCode);
    void detach();

    std::string m_rootUrl;
    std::string m_bakRootUrl;
    std::string m_path;
    std::string m_dir;
    std::string m_fileName;
    int m_responseCode;
    CommonFileKindType m_fileKindType;
    bool m_finished;
    bool m_error;
    int m_retryCount;
    // The attempt in flight, retained, so that destruction can detach it.
    CommonHttpBinary* m_binary;
    CommonHttpStaticContents* m_staticContents;
};

} // namespace corvane
