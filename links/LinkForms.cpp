/*
 * Checks addresses against a table with one row per portal: scheme, path pattern and a readable
 * form for messages. The three public functions find their row through formOf, so a code is known
 * exactly when FORMS has it. The codes must agree with PORTAL_CODES, which the link file's reader
 * uses to test completeness.
 */
#include "links/LinkForms.hpp"

#include <regex>
#include <string>
#include <vector>

namespace cw {
namespace {

struct Form {
    std::string_view code, scheme;
    std::string_view path; // regular expression for what follows the host
    std::string_view described;
};

// Slugs are lower-case words joined by hyphens; package ids have four dot-separated parts.
constexpr Form FORMS[] = {
    {"KRG", "http://", R"(/[a-z0-9]+(-[a-z0-9]+)*\.html)", "<host>/<slug>.html"},
    {"NVG", "http://", R"(/games/[a-z0-9]+(-[a-z0-9]+)*\.html)", "<host>/games/<slug>.html"},
    {"GP", "https://", R"(/store/apps/details\?id=[a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*){3}(&hl=en)?)",
     "<host>/store/apps/details?id=<package id of four parts>[&hl=en]"},
    {"APPS", "https://", R"(/[a-z]{2}/app/[a-z0-9]+(-[a-z0-9]+)*/id[0-9]{9,10}(\?mt=8|\?ls=1&mt=8)?)",
     "<host>/<storefront>/app/<slug>/id<9 or 10 digits>[?mt=8]"},
    {"AZS", "http://", R"(/[A-Za-z0-9]+(-[A-Za-z0-9]+){4}/dp/[A-Z0-9]{10}/?)",
     "<host>/<five-word-slug>/dp/<10-character product id>[/]"},
};

const Form* formOf(std::string_view code) {
    for (const Form& f : FORMS)
        if (f.code == code) return &f;
    return nullptr;
}

} // namespace

bool isPortalCode(std::string_view code) {
    return formOf(code) != nullptr;
}

std::string_view columnScheme(std::string_view code) {
    const Form* f = formOf(code);
    return f ? f->scheme : std::string_view{};
}

std::string checkCell(std::string_view code, std::string_view host, const std::string& address) {
    const Form* f = formOf(code);
    if (!f) return "is in an unknown column";
    if (!address.starts_with(host))
        return "is not on the column's host " + std::string(host) + " (form " + std::string(f->described) +
               ")";
    // Patterns are compiled once, on first use, in the order of FORMS, so a row's offset in FORMS
    // is also its index here: APPS is 3 in both.
    static const auto compiled = [] {
        std::vector<std::regex> r;
        for (const Form& form : FORMS)
            r.emplace_back(std::string(form.path));
        return r;
    }();
    const std::regex& path = compiled[static_cast<std::size_t>(f - FORMS)];
    if (!std::regex_match(address.begin() + static_cast<std::ptrdiff_t>(host.size()), address.end(), path))
        return "does not have the form " + std::string(f->described);
    return {};
}

} // namespace cw
