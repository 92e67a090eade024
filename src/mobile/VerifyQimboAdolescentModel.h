#pragma once
// The youth mode. Made by the gate and never started in this edition; not built yet.
class VerifyTool;
class VerifyPanels;
class JavaContext;

class VerifyQimboAdolescentModel {
public:
    VerifyQimboAdolescentModel(VerifyTool&, VerifyPanels&, JavaContext*) { Instance = this; }
    ~VerifyQimboAdolescentModel() {
        if (Instance == this) Instance = nullptr;
    }
    VerifyQimboAdolescentModel(const VerifyQimboAdolescentModel&) = delete;
    VerifyQimboAdolescentModel& operator=(const VerifyQimboAdolescentModel&) = delete;

    static inline VerifyQimboAdolescentModel* Instance = nullptr;

    void startAdolescentModel() {}
};
