// Placeholder translation unit; removed once the folder has sources.
