#include "shell/save/user_data.h"

std::vector<UserData::UnlockedItemInLevel> UserData::DefaultUnlocks() {
  return {
      {0, {0, 1}},                                  // skis
      {1, {0, 1}},                                  // nets
      {2, {0, 1, 2}},                               // sauces
      {3, {0, 1}},                                  // table cloths
      {4, {10, 20, 30}},                            // the first skin of each tent
      {7, {700, 701, 702,                           // the snowman's body, head and nose
           710,                                     // hands
           720, 721, 722, 723, 724, 725, 726, 727,  // eyes
           730, 731, 732, 733, 734, 735,            // mouths
           740, 741, 742,                           // buttons
           750,                                     // scarf
           760}},                                   // hat
  };
}
