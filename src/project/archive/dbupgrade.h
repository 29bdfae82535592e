#pragma once

// The kinds of database an upgrade run serves; a step may serve several.
namespace dbUpgrade {

enum VYNUpgradeType : int {
    UpgradeUserInfoDB = 1,
    UpgradeProjectDB = 2,
    UpgradeTenderSourceDB = 4,
};

} // namespace dbUpgrade
