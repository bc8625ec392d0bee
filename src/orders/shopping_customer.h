#pragma once
// What the shopping list takes from the user information: the postage flags
// and the licensee lines. The panel takes the flags from the run's
// UserProfile, which the user information panel keeps (its "Clear" removes
// the file but not the flags), and the licensee lines from the file, read
// afresh at every load.
#include "orders/postage.h"
#include "orders/shopping_list_view.h"

#include <string>

namespace mvq {

struct UserProfile;

struct ShoppingCustomer {
    PostageChoice postage;
    Licensee licensee;
};

ShoppingCustomer shoppingCustomerOf(const UserProfile &profile);
// From the file at the path; a file that cannot be opened gives no flags
// and empty licensee lines.
ShoppingCustomer readShoppingCustomer(const std::string &userFilePath);
// The panel's customer: the flags of the profile in memory, the licensee
// lines of the file at the path.
ShoppingCustomer shoppingCustomerFor(const UserProfile &inMemory, const std::string &userFilePath);

} // namespace mvq
