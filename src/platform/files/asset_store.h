#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/support/bytes.h"

namespace avg {

// The read-only files of one folder. A path names the file of exactly that name, or else the one of that
// name with any extension. A path that would leave the folder, also through a link, names nothing.
class AssetStore {
public:
    // A load under way.
    class Request {
    public:
        explicit Request(std::future<std::optional<Bytes>> result) : _result(std::move(result)) {}

        bool is_done() const;
        // Once, when the request is done.
        std::optional<Bytes> take() { return _result.get(); }

    private:
        std::future<std::optional<Bytes>> _result;
    };

    // With std::launch::deferred a request is done at once and reads its file when it is taken.
    explicit AssetStore(const std::filesystem::path& folder, std::launch background = std::launch::async);

    bool contains(std::string_view path) const;
    // Nothing when there is no such file or it cannot be read.
    std::optional<Bytes> load(std::string_view path) const;
    Request load_in_background(std::string_view path) const;

private:
    class Listings;

    std::optional<std::filesystem::path> find(std::string_view path) const;
    // The path without links, when it exists and lies inside the folder.
    std::optional<std::filesystem::path> resolve(const std::filesystem::path& path) const;

    std::filesystem::path _folder;
    std::launch _background;
    std::shared_ptr<Listings> _listings;  // shared with the loads under way, which may outlive the store
};

}  // namespace avg
