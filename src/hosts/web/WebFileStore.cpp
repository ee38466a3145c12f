#include "hosts/web/WebFileStore.h"

#include <emscripten.h>

namespace ZembraHost
{
namespace
{
// The page runs FS.syncfs(false) and runs it once more when a request came in meanwhile.
EM_JS(void, RequestPersistentFlush, (), {
    if (Module.zembraStorage)
        Module.zembraStorage.requestFlush();
});
} // namespace

void WebFileStore::SyncFolder(const std::filesystem::path& folder)
{
    _files.SyncFolder(folder);
    ++_flushRequests;
    RequestPersistentFlush();
}

bool WebFileStore::Remove(const std::filesystem::path& path)
{
    bool removed = _files.Remove(path);
    if (removed)
    {
        ++_flushRequests;
        RequestPersistentFlush();
    }
    return removed;
}

} // namespace ZembraHost
