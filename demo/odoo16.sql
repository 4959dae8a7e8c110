-- Turns a database made by erp_schema.sql (Odoo 17's shape), empty or filled,
-- into Odoo 16's shape, keeping what every row means. Run it after
-- erp_schema.sql and any rows:
--
--     psql -v ON_ERROR_STOP=1 -f demo/odoo16.sql
--
-- For whoever writes rows into the result: sale_order has no `locked`; a
-- locked confirmed order and its lines are in state 'done', and 16 computes
-- qty_to_invoice for 'sale' and 'done' lines alike.

BEGIN;

-- 16 keeps no lock flag: a confirmed order that is locked is 'done', and so
-- is each of its lines (a line's state is a stored copy of its order's).
UPDATE sale_order_line AS l
SET state = 'done'
FROM sale_order AS o
WHERE o.id = l.order_id AND o.state = 'sale' AND o.locked AND l.state = 'sale';

UPDATE sale_order SET state = 'done' WHERE state = 'sale' AND locked;

ALTER TABLE sale_order DROP COLUMN locked;

COMMIT;
