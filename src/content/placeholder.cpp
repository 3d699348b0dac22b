// Keeps the game library non-empty while its folders fill up.
namespace content {
int placeholder() { return 0; }
}  // namespace content
