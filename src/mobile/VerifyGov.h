#pragma once
// The own-server mode's cloud saves. Not started in this edition: every operation does nothing yet.
#include <string>

#include <nlohmann/json.hpp>

class VerifyTool;
class VerifyPanels;
class JavaContext;

class VerifyGov {
public:
    VerifyGov(VerifyTool&, VerifyPanels&, JavaContext*) {}
    void startDownloadFiles() {}
    void downloadFileId(int) {}
    void downloadFile(int) {}
    void saveDataToService(const std::string&, const nlohmann::json&) {}
    void deleteServiceData(const std::string&) {}
};
