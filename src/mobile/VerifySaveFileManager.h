#pragma once
// The cloud saves' object-storage client. Not started in this edition: it does nothing yet.
class VerifySaveFileManager {
public:
    VerifySaveFileManager() = default;
};
