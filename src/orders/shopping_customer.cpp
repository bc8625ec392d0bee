/*
 * Turns a user profile into what the shopping list needs: the postage flags, copied one to one,
 * and the licensee lines, built from the address fields. readShoppingCustomer loads the profile
 * from its file with a secret store that opens nothing. shoppingCustomerFor takes the flags from
 * the profile in memory and the licensee from that fresh read of the file.
 */
#include "orders/shopping_customer.h"

#include "platform/system_services.h"
#include "run/user_profile.h"

namespace mvq {
namespace {

// The shopping list needs none of the sealed payment values; they stay
// closed.
class NoSecrets : public SecretStore {
public:
    // Both calls always return nothing, so loading the profile here never unseals a value.
    std::optional<std::string> seal(const std::string &) override { return std::nullopt; }
    std::optional<std::string> open(const std::string &) override { return std::nullopt; }
};

} // namespace

ShoppingCustomer shoppingCustomerOf(const UserProfile &p) {
    ShoppingCustomer customer;
    auto &c = customer.postage;
    c.dealer = p.InternalDealer;
    c.germany = p.InternalGermany;
    c.europeEU = p.InternalEuropeEU;
    c.europeNonEU = p.InternalEuropeNonEU;
    c.outsideEurope = p.InternalROW;
    c.airmail = p.InternalFastest;
    c.surface = p.InternalSurface;
    // Licensee lines are built only when the profile's file was found; otherwise they stay
    // default-constructed.
    if (p.fileFound)
        customer.licensee = licenseeOf(
            {p.AddrVname, p.AddrNname, p.AddrFirma, p.AddrZusatz, p.InternalCity, p.InternalCountry});
    return customer;
}

ShoppingCustomer readShoppingCustomer(const std::string &userFilePath) {
    NoSecrets secrets;
    UserProfile profile;
    loadUserProfile(userFilePath, secrets, profile);
    return shoppingCustomerOf(profile);
}

ShoppingCustomer shoppingCustomerFor(const UserProfile &inMemory, const std::string &userFilePath) {
    ShoppingCustomer customer = shoppingCustomerOf(inMemory);
    // The file is read again on each call, so the licensee follows the file while the flags stay
    // those of memory.
    customer.licensee = readShoppingCustomer(userFilePath).licensee;
    return customer;
}

} // namespace mvq
