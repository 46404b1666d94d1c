#pragma once

// Registers the campaign screens' components: the battle result, the chapter map with its route
// panel and occupy-land list, the line-up panel, the in-battle unit panel and the damage list.
class CampaignScreensRegistration {
  public:
    static void Register();
};
