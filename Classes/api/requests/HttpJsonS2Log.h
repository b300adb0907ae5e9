#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"
#include "api/requests/VelkarisHttpMsgPack.h"

#include <string>
#include <vector>

namespace eng {
class Array;
} // namespace eng

namespace velkaris {

// "s2log/quest/battle/set_data": every battle record kept on the device, in
// one upload over the MessagePack client (the "mp" form field).

// No parameter dictionary: init reads the record files of the writable
// path's "s2log/" folder, and getJson is their JSON array.
class HttpDataS2LogRequest : public VelkarisHttpDataRequest {
public:
    HttpDataS2LogRequest() = default;
    // Gives back the record array.
    ~HttpDataS2LogRequest();
    HttpDataS2LogRequest(const HttpDataS2LogRequest&) = delete;
    HttpDataS2LogRequest& operator=(const HttpDataS2LogRequest&) = delete;

    // One record per entry of the folder, in listing order; an entry that
    // reads as no record is skipped. No array at all when the folder is
    // missing or lists nothing.
    void init();
    std::string getPath() override { return "s2log/quest/battle/set_data"; }
    // "[{...},...]" with every value a JSON string; "[]" when no entry read
    // as a record; "" without an array.
    std::string getJson() const;
    // The entry names of folder in the order the system lists them, without
    // ".", ".." and empty names; none when it cannot be opened (logged).
    std::vector<std::string> getDirContents(const std::string& folder) const;

private:
    eng::Array* m_records = nullptr;
};

class HttpDataS2LogNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // 1: the server took the records.
    int getResultType() const { return getInteger("result_type"); }
};

class HttpJsonS2Log : public VelkarisHttpEndpoint<HttpJsonS2Log, HttpDataS2LogRequest, VelkarisHttpMsgPack> {};

} // namespace velkaris
