/*
 * Serves two fixed HTML pages, one for the service agreement and one for the privacy agreement,
 * each built when its route is installed.
 */
#include "mobile/StandInPolicyPages.h"

#include <string>

#include "mobile/VerifyQimbo.h"

namespace {

// The body is put together once and copied into the handler, which ignores the request and sends
// the same page each time. Title and text go in as they stand, so they must already be valid HTML.
pf::net::LoopbackServer::Handler page(const std::string& title, const std::string& text) {
    const std::string body = "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>" + title +
                             "</title></head><body><h1>" + title + "</h1><p>" + text + "</p></body></html>";
    return [body](const pf::net::LoopbackServer::Request&) {
        pf::net::LoopbackServer::Reply r;
        r.body = body;
        r.contentType = "text/html; charset=utf-8";
        return r;
    };
}

} // namespace

void StandInPolicyPages::install(pf::net::LoopbackServer& server) {
    server.route("GET", VerifyQimbo::serviceAgreementPath,
                 page("用户服务协议", "这是桌面替身平台的用户服务协议页面：游戏只在本机与替身平台通信。"));
    server.route("GET", VerifyQimbo::privacyAgreementPath,
                 page("隐私协议", "这是桌面替身平台的隐私协议页面：同意与设备标识只保存在本机的偏好设置中，"
                                  "测试账号的登录信息只在本次运行的内存中。"));
}
