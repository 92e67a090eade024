#include "mobile/VerifyTool.h"

VerifyTool::VerifyTool() {
    panels_ = std::make_unique<pf::Sprite>();
    panels_->setName("verifyPanels");
    verifyPanels = panels_.get();
    Instance = this;
}

VerifyTool::~VerifyTool() {
    if (Instance == this) Instance = nullptr;
}

std::unique_ptr<pf::Sprite> VerifyTool::takePanels() { return std::move(panels_); }

void VerifyTool::moveVerifyPanelsToTop() {
    if (auto* parent = verifyPanels ? verifyPanels->parent() : nullptr)
        parent->setChildIndex(*verifyPanels, parent->numChildren() - 1);
}
