#pragma once
#include "host/platform/Settings.h"
#include "tools/devserver/lib/Store.h"

#include <ostream>
#include <string>
#include <vector>

namespace devserver {

// The command line's editing commands, so a test or a tester can set a scene in the server's data:
//   add-mail (--to GID | --channel CH) --mailid ID --name T --desc T [--dropid N] [--minversion V] [--beforetime T]
//   add-gift --code C --diamond N [--channel CH] [--expires UNIX]
//   add-activity --channel CH --path P --note T --start DATE --end DATE [--img-server URL] [--dropid D]
//                [--before-first-charge]
//   add-invite --code C
//   pay-order --gid G --cp-id C --extra JSON [--order-id O]
//   replenish --gid G --row N
//   set-value --gid G --key K --value V
//   set-notice --channel CH --title T --text T
//   set-config --channel CH --json OBJECT        (members replace the defaults)
//   set-version --json OBJECT                    (members replace the generated version record)
//   maintenance on|off
//   rotate-week                                  (last week's board := the realtime board now)
//   issue-token --uid U                          (a login token as the stand-in channel gives it: one login, minutes)
//   shift-clock --days N                         (the server's clock runs N days later from its next start)
class Commands {
public:
    // 0 on success; 2 for a malformed command (the usage goes to err).
    static int Run(Store &store, const host::Settings &settings, const std::vector<std::string> &args,
                   std::ostream &out, std::ostream &err);
    static const char *Usage();
};

} // namespace devserver
