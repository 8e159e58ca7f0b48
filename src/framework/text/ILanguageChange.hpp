/*
 * Receives language changes; its protected destructor bars deletion through this interface.
 */
#pragma once

namespace orvalin::framework {

class ILanguageChange {
public:
    virtual void OnLanguageChange() = 0;

protected:
    ~ILanguageChange() = default;
};

}  // namespace orvalin::framework
