#pragma once

#include <string>

namespace eng {
class Dictionary;
} // namespace eng

namespace corvane {

// Base of the per-endpoint parameter objects: the endpoint's path and its
// parameters as JSON text. Values are engine strings (numbers as decimal
// texts), so the request JSON holds only texts. Lives for one execute of its
// endpoint and is destroyed through its own type.
class CommonHttpDataRequest {
public:
    CommonHttpDataRequest();
    // Gives back the parameter dictionary if an endpoint did not.
    ~CommonHttpDataRequest();
    CommonHttpDataRequest(const CommonHttpDataRequest&) = delete;
    CommonHttpDataRequest& operator=(const CommonHttpDataRequest&) = delete;

    // A new empty parameter dictionary, one reference kept (a second call
    // gives back the first dictionary). Endpoints call it first, then set
    // their parameters.
    void init();
    // The endpoint's path below the web API root; "" in the base.
    virtual std::string getPath();
    // The web API root followed directly by getPath().
    std::string getUri();
    // The parameter dictionary as JSON text; "" when init never ran (the
    // transports then send and sign "{}").
    std::string getJson();
    // Gives back the parameter dictionary, when there is one.
    void release();
    // The parameter dictionary that endpoints fill; null until init, owned
    // by this object.
    eng::Dictionary* getParameters() const;

private:
    eng::Dictionary* m_parameters;
};

} // namespace corvane
