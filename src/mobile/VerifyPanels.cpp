#include "mobile/VerifyPanels.h"

#include <algorithm>
#include <cmath>

#include "mobile/PlatformSettings.h"
#include "mobile/PlayerPrefs.h"
#include "platform/display/TextField.h"
#include "platform/system/Clock.h"
#include "platform/system/DebugConsole.h"
#include "platform/system/SecureRandom.h"
#include "progression/Links.h"

namespace {
std::string counterText() { return std::to_string(static_cast<long long>(VerifyPanels::HttpCounter)); }
} // namespace

VerifyPanels::VerifyPanels() {
    HttpCounter = std::floor(pf::Clock::epochSeconds() * 1000.0);
    IP = PlatformSettings::hostName(PlatformSettings::Host::OwnServer);
}

VerifyPanels::~VerifyPanels() { closeCurrentLoader(); }

// ---- process mask ----

pf::DisplayObject* VerifyPanels::processMask() const { return findByName("process"); }

void VerifyPanels::showProcess(bool show) {
    pf::DisplayObject* mask = processMask();
    if (!mask) return;
    mask->setVisible(show);
    mask->setTouchable(show);
}

void VerifyPanels::setProcessText(const std::string& text) {
    pf::DisplayObject* mask = processMask();
    if (!mask) return;
    auto* holder = dynamic_cast<pf::Sprite*>(mask);
    auto* field = holder ? dynamic_cast<pf::TextField*>(holder->getChildByName("process_text")) : nullptr;
    if (!field) return;
    field->setText(text);
    field->setTouchable(false);
}

// ---- requests ----

pf::net::HttpRequest VerifyPanels::GetURLRequest(const std::string& url, const std::string& method, const FormData* data) {
    pf::net::HttpRequest r;
    r.url = url;
    r.method = method;
    if (data) {
        const std::string form = pf::net::formEncode(*data);
        if (method == "GET") {
            r.url += (url.find('?') == std::string::npos ? "?" : "&") + form;
        } else {
            r.body = form;
            r.contentType = "application/x-www-form-urlencoded";
        }
    }
    return r;
}

void VerifyPanels::bogusURL(pf::net::HttpRequest& request) {
    request.url += "&bogus=" + counterText();
    HttpCounter += 1;
}

void VerifyPanels::HttpRequestWithUrl(const std::string& url, RequestHandler onComplete, RequestHandler onIoError,
                                      const std::string& method) {
    pf::net::HttpRequest request;
    request.url = url + "&bogus=" + counterText();
    HttpCounter += 1;
    request.method = method;
    HttpRequest(request, std::move(onComplete), std::move(onIoError));
}

void VerifyPanels::HttpRequest(const pf::net::HttpRequest& request, RequestHandler onComplete, RequestHandler onIoError,
                               RequestHandler onError) {
    auto& client = pf::net::HttpClient::shared();
    try {
        // The id is known only once send returns; the callback runs from a later poll, never inside send.
        auto id = std::make_shared<pf::net::HttpClient::CallId>(0);
        *id = client.send(request, [this, id, onComplete = std::move(onComplete), onIoError = std::move(onIoError)](pf::net::HttpResult& r) {
            inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), *id), inFlight_.end());
            RequestEvent event;
            event.status = r.status;
            if (r.complete && r.status < 400) {
                event.data = std::move(r.body);
                if (onComplete) onComplete(event);
                return;
            }
            event.text = r.complete ? "the server answered with status " + std::to_string(r.status) : r.error;
            if (onIoError) onIoError(event);
        });
        inFlight_.push_back(*id);
    } catch (const std::exception& e) {
        pf::DebugConsole::write(std::string("[HttpRequest]") + e.what());
        RequestEvent event;
        event.text = e.what();
        if (onError) onError(event);
    }
}

void VerifyPanels::closeCurrentLoader() {
    if (inFlight_.empty()) return;
    for (auto id : inFlight_) pf::net::HttpClient::cancelShared(id);
    inFlight_.clear();
}

// ---- timer ----

void VerifyPanels::startTimer(int seconds, std::function<void()> callback) {
    if (timer_ && timer_->running()) {
        pf::DebugConsole::write("[Warning]上一个倒计时还未结束");
        return;
    }
    timerCallback_ = std::move(callback);
    timer_ = std::make_unique<pf::Timer>(double(seconds) * 1000.0, 1);
    timer_->onTick = [this] {
        auto callback = std::move(timerCallback_);
        timerCallback_ = nullptr;
        timer_.reset();
        if (callback) callback();
    };
    timer_->start();
}

void VerifyPanels::stopTimer() {
    if (!timer_ || !timer_->running()) return;
    timer_.reset();
    timerCallback_ = nullptr;
}

// ---- device id ----

void VerifyPanels::SetDeviceId(const std::string& id) {
    DeviceId = id;
    PlayerPrefs::setString(DeviceId_Key, id);
    PlayerPrefs::save();
}

std::string VerifyPanels::GetDeviceId() {
    return PlayerPrefs::hasKey(DeviceId_Key) ? PlayerPrefs::getString(DeviceId_Key) : std::string();
}

std::string VerifyPanels::GenerateDeviceId() {
    const std::string id = pf::SecureRandom::uuid4();
    pf::DebugConsole::write("a device id was generated");
    return id;
}

// ---- browser ----

void VerifyPanels::openURL(const std::string& url) { Links::openLink(url); }

void VerifyPanels::openUrlWithWindowType(const std::string& url, const std::string&) { Links::openLink(url); }

// ---- dormant monitors ----

void VerifyPanels::startURLMonitor() {
    pf::net::HttpRequest probe;
    probe.url = PlatformSettings::address(PlatformSettings::Host::ProbeSite) + "/";
    probe.method = "HEAD";
    urlMonitor_ = std::make_unique<pf::net::ReachabilityMonitor>(probe, 4000);
    urlMonitor_->onStatus = [](const std::string& code, const std::string&) { pf::DebugConsole::write(code); };
    urlMonitor_->start();
}

// The hub's own activation handlers do the work; these two would do nothing.
void VerifyPanels::appActiveListener() {}

void VerifyPanels::reset() {
    HttpCounter = 0;
    DeviceId.clear();
    IP.clear();
    UseOrbitVerify = true;
}
