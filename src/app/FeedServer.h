#pragma once
// `lanternrook serve-feeds`: a small web server on the loopback address that
// answers as the promotion's and the player records' services do, from files,
// so that the whole flow runs on a machine without internet:
//
//   GET  /                                  "ok" (the connectivity check)
//   GET  <path>?...tId=5...rf=1             DIR/promotion.json
//   GET  <path>?...tId=5...rf=2             DIR/promotion-second.json, else promotion.json
//   GET  <path>?...tId=1...                 DIR/ad-settings.json
//   GET  /legacy                            DIR/legacy.json
//   GET  /icons/NAME                        DIR/icons/NAME (letters, digits, '.', '-', '_')
//   POST /quillnestv1/gameaddplayer         DIR/records/add.txt, else "User Registered"
//   POST /quillnestv1/gameupdateplayer      DIR/records/update.txt, else "Updated"
//   POST /quillnestv1/gamegetplayer         DIR/records/get.json, else "[]"
//
// In the files, "{server}" stands for the server's own address
// ("http://127.0.0.1:PORT"). `--sample` first writes a set of such files
// (three games with icons, ads on, no update) into DIR.
#include <string>
#include <vector>

// The route's reply for one request: status, content type and body.
struct FeedReply {
  int status = 404;
  std::string type = "text/plain";
  std::string body;
};
FeedReply FeedRoute(const std::string& dir, const std::string& server, const std::string& method,
                    const std::string& target);

// Writes the sample files into `dir`; false (with `error`) when it cannot.
bool WriteFeedSample(const std::string& dir, std::string& error);

// The command; `args` follow "serve-feeds". Returns the exit status.
int ServeFeedsMain(const std::vector<std::string>& args);
