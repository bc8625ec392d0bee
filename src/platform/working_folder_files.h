#pragma once
// The names of the files the program reads and writes in the working folder,
// in one place: the program, mvqcat, the lock and the clean-up of files left
// half written all spell them from here.
namespace mvq {

// Delivered with the catalogue.
inline constexpr const char *kCatalogueFileName = "MVQCATD.TXT"; // the data file
inline constexpr const char *kCodeFileName = "MVQCODE.TXT";      // the code tables
inline constexpr const char *kHelpFileName = "MVQCATH.TXT";      // the help texts
inline constexpr const char *kInstallationFileName = "MVQINST.TXT";
inline constexpr const char *kLogoFileName = "MVE Blue logo.jpg";

// Written by the program.
inline constexpr const char *kWorkFileName = "MVQCATL.TXT"; // the shopping list
inline constexpr const char *kUserFileName = "MVQCATU.TXT"; // the user information
inline constexpr const char *kProfileFileName = "MVQCATP.TXT";
inline constexpr const char *kLoadLogFileName = "MVQCATLOG.TXT";
inline constexpr const char *kCodeViewFileName = "MVQWORK.TXT"; // the product and subject views
inline constexpr const char *kPrintFileName = "PRNTFILE.TXT";   // the printed shopping list
inline constexpr const char *kFolderLockFileName = "MVQCAT.LCK";

} // namespace mvq
