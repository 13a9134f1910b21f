#pragma once

#include <string>
#include <string_view>

/// How the e-mail form reads what it is given.
namespace qm::FormRules {

/// A name of word characters, dots and hyphens; "@"; a host of word characters and hyphens; and one or more endings
/// of a dot and two or three word characters. Those are the letters of any script, digits and "_".
bool IsValid(std::string_view emailaddress);

/// The referral code in a link that is already unescaped; empty when it has none.
std::string GetRefCode(std::string_view refLink);

}  // namespace qm::FormRules
