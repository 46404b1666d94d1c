#pragma once

// The executions of the named skills' templates, each under the class name its template gives.
class NamedSkillsRegistration {
  public:
    static void Register();
};
