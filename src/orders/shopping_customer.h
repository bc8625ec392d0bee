#pragma once
// What the shopping list takes from the user information file: the postage
// flags and the licensee lines. Read afresh at every load of the shopping
// list panel and for every printed list, so a change made on the user
// information panel shows at once.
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

} // namespace mvq
